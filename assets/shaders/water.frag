// Opaque water whose colour, foam and surf go by the distance from the shore.
#include "fragment.glsl"

in vec3 vWorld;
in vec3 vShadowPoint;
flat in vec3 vAmbient;
flat in vec4 vSun;

uniform sampler2D _Pattern;
uniform sampler2D _Coast;  // the distance from the shore, coarse and fine; then the same before the land last changed
uniform vec4 _CoastArea;   // its corner, and 1 / its size
uniform vec3 _CoastRange;  // the distances that 0, a coarse 1 and a fine 1 stand for
uniform vec4 _Foam, _Shore, _Shallows, _Sea, _Deep;

// 1 where `value` is within `width` of 0.
float Line(float value, float width) { return 1.0 - smoothstep(width * 0.3, width, abs(value)); }

void main() {
    float time = Time();
    vec2 turned = vWorld.xz * mat2(0.85, -0.53, 0.53, 0.85);
    vec4 swell = texture(_Pattern, turned * vec2(0.013, 0.02) + time * vec2(0.002, 0.004));
    vec4 ripple = texture(_Pattern, turned * vec2(0.045, 0.075) + (swell.rg - 0.5) * 0.16 - time * vec2(0.008, 0.003));

    vec4 coast = texture(_Coast, (vWorld.xz - _CoastArea.xy) * _CoastArea.zw);
    vec2 distances = mix(_CoastRange.xx, _CoastRange.yz, mix(coast.ba, coast.rg, vSun.a));
    float shore = distances.y;
    float depth = distances.x * (0.62 + swell.r * 0.6 + ripple.r * 0.16);

    vec3 color = mix(_Shore.rgb, _Shallows.rgb, smoothstep(0.0, 2.4, depth));
    color = mix(color, _Sea.rgb, smoothstep(2.2, 7.5, depth));
    color = mix(color, _Deep.rgb, smoothstep(6.0, 16.0, depth));

    // Light plays on the floor of the shallows; further out the crests of small waves come and go.
    float shallow = 1.0 - smoothstep(1.0, 8.0, depth);
    float net = 1.0 - smoothstep(0.0, 0.16, ripple.b);
    color += vec3(0.5, 0.8, 0.8) * (net * (0.02 + 0.12 * shallow) * (0.3 + swell.g * 1.4) + (ripple.r - 0.5) * 0.07);
    // Sheared, or its repeats would line up in columns on the screen.
    vec2 choppy = turned * mat2(0.04, 0.017, 0.013, 0.12) + swell.gr * vec2(0.07, 0.2) + time * vec2(0.006, -0.012);
    float chop = texture(_Pattern, choppy).g;
    float crest = smoothstep(0.5, 0.72, chop * 0.6 + ripple.g * 0.25 + swell.r * 0.17) * (1.0 - shallow);
    color += vec3(0.03, 0.07, 0.06) * crest + (swell.g - 0.5) * vec3(0.02, 0.07, 0.06);
    color = mix(color, _Foam.rgb, smoothstep(0.9, 1.0, crest) * 0.3);

    float lapping = 0.24 + 0.12 * sin(time * 1.1 + swell.g * 9.0) + (ripple.r - 0.5) * 0.5;
    float foam = 1.0 - smoothstep(lapping - 0.1, lapping, shore);
    float surf = Line(fract(shore * 0.55 + time * 0.17 + swell.r * 1.2) - 0.5, 0.1 - shore * 0.02);
    foam += surf * (1.0 - smoothstep(1.2, 3.2, shore)) * smoothstep(0.38, 0.52, ripple.r) * 0.6;
    // Rising land churns the water over it.
    foam += (1.0 - vSun.a) * smoothstep(0.0, 0.1, coast.b - coast.r) * Line(coast.r, 0.15) * (net + chop) * 1.5;
    // Foam is brighter than white paint, or the tone map would leave it grey.
    color = mix(color, _Foam.rgb * 1.25, min(foam, 1.0));

    vec3 light = vAmbient + vSun.rgb * mix(SunVisibility(vShadowPoint), 1.0, 0.4);
    oColor = vec4(Finished(ToLinear(color) * light, ViewDepth(vWorld)), 1.0);
}
