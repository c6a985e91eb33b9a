// Shadows, tone mapping and haze, for fragment shaders.
#include "view.glsl"

uniform highp sampler2DShadow uShadowMap;

out vec4 oColor;

// 1 in the sun, less in shadow. Four filtered taps make the edge soft; towards the map's rim shadows fade out.
float SunVisibility(vec3 point) {
    vec2 tap = vec2(1.05, 0.4) / vec2(textureSize(uShadowMap, 0));
    float lit = texture(uShadowMap, vec3(point.xy + tap, point.z)) +
                texture(uShadowMap, vec3(point.xy - tap, point.z)) +
                texture(uShadowMap, vec3(point.xy + vec2(-tap.y, tap.x), point.z)) +
                texture(uShadowMap, vec3(point.xy + vec2(tap.y, -tap.x), point.z));
    vec2 offCentre = abs(point.xy - 0.5);
    float inside = clamp((0.5 - max(offCentre.x, offCentre.y)) * 36.0, 0.0, 1.0) * step(point.z, 1.0);
    return mix(1.0, lit * 0.25, inside * uSunColor.w);
}

// From linear light to the screen. Middle tones stay as they were painted; highlights roll off, red last.
vec3 ToneMap(vec3 light) {
    const vec3 kKnee = vec3(0.62, 0.58, 0.52);
    light *= uGrading.z;
    vec3 over = max(light - kKnee, 0.0);
    return sqrt(min(light, kKnee) + over / (1.0 + over / (1.04 - kKnee)));
}

float HazeAt(float viewDepth) {
    float haze = clamp((viewDepth - uGrading.x) * uGrading.y, 0.0, 1.0);
    return haze * (2.0 - haze) * uHaze.a;
}

// The colour on screen of `light` that comes from `viewDepth` ahead.
vec3 Finished(vec3 light, float viewDepth) { return mix(ToneMap(light), uHaze.rgb, HazeAt(viewDepth)); }
