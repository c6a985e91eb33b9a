// Puts each pixel of a picture back at its depth, and lights it as standard.vert would.
#include "fragment.glsl"
#include "lighting.glsl"

in vec3 vOnCard;
in vec2 vPixel;
flat in vec2 vRadiusAndGround;

uniform sampler2D _Pictures;
uniform float _PictureSide;

// More than the error of the stored depth, so that a yard stays above the grass and a roof does not shade itself.
const float kClearance = 0.1;

void main() {
    vec4 color = texelFetch(_Pictures, ivec2(vPixel), 0);
    if (color.a < 0.25) discard;
    vec4 shape = texelFetch(_Pictures, ivec2(vPixel + vec2(_PictureSide, 0.0)), 0);
    vec2 slant = shape.xy * 2.0 - 1.0;
    vec3 normal = vec3(slant.x, sqrt(max(1.0 - dot(slant, slant), 0.0)), slant.y);

    vec3 ray = normalize(vOnCard - uCameraPosition.xyz);
    float toGround = (vOnCard.y - vRadiusAndGround.y - kClearance) / max(-ray.y, 0.01);
    vec3 world = vOnCard + ray * min((shape.z * 2.0 - 1.0) * vRadiusAndGround.x, toGround);
    vec4 clip = uViewProjection * vec4(world, 1.0);
    gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;

    float sun = SunVisibility(ShadowPoint(world + normal * kClearance, normal));
    vec3 lit = mix(AmbientLight(normal) + SunLight(normal) * sun, vec3(1.5), 2.0 - 2.0 * color.a);
    vec3 light = mix(ToLinear(color.rgb) * lit, uLampLight.rgb * 1.5, shape.a * uLampLight.w);
    oColor = vec4(Finished(light, ViewDepth(world)), 1.0);
}
