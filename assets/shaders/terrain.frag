// Five painted layers that meet in soft, ragged edges, and waves that wash up the shore.
#include "fragment.glsl"
#include "lighting.glsl"

in vec3 vWorld;
in vec3 vNormal;
in vec3 vAmbient;
in vec4 vSun;
in vec3 vShadowPoint;

uniform sampler2D _Weights;  // the shares of layers 1 to 4
uniform sampler2D _Pattern;
uniform float _Side;
uniform float _WaterLevel;
uniform vec4 _Base0, _Base1, _Base2, _Base3, _Base4;
uniform vec4 _Speckle0, _Speckle1, _Speckle2, _Speckle3, _Speckle4;

void main() {
    // Turned, so that the pattern's rows do not line up with the cells.
    vec2 turned = vWorld.xz * mat2(0.85, -0.53, 0.53, 0.85);
    vec4 fine = texture(_Pattern, turned * 0.115);
    vec4 broad = texture(_Pattern, turned * 0.019);

    vec2 ragged = vWorld.xz + (vec2(fine.r, broad.g) - 0.5) * 2.2 + (fine.g - 0.5) * 0.55;
    vec4 share = texture(_Weights, ragged / _Side);
    float bare = max(1.0 - dot(share, vec4(1.0)), 0.0);
    // The second and the fourth layer blend into each other, and stand together against the rest.
    float turf = share.y + share.w;
    float tone = smoothstep(0.25, 0.75, share.w / (turf + 0.001) + (broad.r - 0.5) * 0.9);
    vec4 weight = vec4(bare, share.x, share.z, turf);
    weight *= weight;
    weight *= weight;
    weight *= weight;
    weight /= dot(weight, vec4(1.0));

    vec3 color = (mat4(_Base0, _Base1, _Base3, mix(_Base2, _Base4, tone)) * weight).rgb;
    vec4 speckle = mat4(_Speckle0, _Speckle1, _Speckle3, mix(_Speckle2, _Speckle4, tone)) * weight;
    float marks = mix(smoothstep(0.62, 0.7, fine.g), fine.a, weight.w);
    color = mix(color, speckle.rgb, marks * speckle.a);
    color *= 0.955 + fine.g * 0.05 + broad.g * 0.04;
    // A darker fringe makes the turf look thick where it ends.
    color *= 1.0 - weight.w * (1.0 - weight.w) * vec3(0.62, 0.42, 0.7);

    float above = vWorld.y - _WaterLevel;
    float wash = 0.05 + 0.04 * sin(Time() * 1.1 + broad.g * 9.0) + (fine.g - 0.5) * 0.06;
    color *= mix(vec3(0.84, 0.82, 0.76), vec3(1.0), smoothstep(0.14, 0.26, above));
    color = mix(vec3(1.2, 1.25, 1.25), color, smoothstep(wash - 0.02, wash, above));

    vec3 light = vAmbient + vSun.rgb * SunVisibility(vShadowPoint) + PointLight(vWorld, vNormal);
    oColor = vec4(Finished(ToLinear(color) * light, vSun.a), 1.0);
}
