#include "fragment.glsl"
#include "lighting.glsl"

in vec4 vShaded;
in vec4 vSunlit;
in vec3 vShadowPoint;
in vec2 vUv;
in vec3 vAlbedo;
in vec3 vWorld;
in vec3 vNormal;

uniform sampler2D _MainTex;
uniform float _Cutoff;

void main() {
    vec3 light = vShaded.rgb + vSunlit.rgb * SunVisibility(vShadowPoint);
    float alpha = vShaded.a;
#ifdef POINT_LIGHTS
    light += vAlbedo * PointLight(vWorld, vNormal);
#endif
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv);
    light *= ToLinear(texel.rgb);
    alpha *= texel.a;
#endif
#ifdef _ALPHATEST_ON
    if (alpha <= _Cutoff) discard;
#endif

    vec3 color = Finished(light, vSunlit.a);
#if defined(_ALPHAPREMULTIPLY_ON)
    oColor = vec4(color * alpha, alpha);
#elif defined(_ALPHABLEND_ON)
    oColor = vec4(color, alpha);
#else
    oColor = vec4(color, 1.0);
#endif
}
