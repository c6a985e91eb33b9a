#include "fragment.glsl"

in vec3 vNormal;
in vec3 vToEye;
in vec4 vColor;

uniform float _Alpha;

void main() {
    vec3 normal = normalize(vNormal);
    float sunny = smoothstep(0.0, 1.0, dot(normal, uToSun.xyz));
    float rim = 1.0 - max(dot(normal, normalize(vToEye)), 0.0);
    vec3 light = uSkyLight.rgb * (1.25 + 0.3 * rim * rim) + uSunColor.rgb * (0.03 + 0.8 * sunny * sunny);
    oColor = vec4(Finished(vColor.rgb * light, vColor.a), 1.0);
#ifdef _ALPHABLEND_ON
    oColor.a = _Alpha;
#endif
}
