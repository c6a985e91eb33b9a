in vec4 vColor;
in vec2 vUv;

uniform sampler2D _MainTex;
uniform float _Cutoff;

out vec4 oColor;

void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUv);
#endif
#ifdef _ALPHATEST_ON
    if (oColor.a <= _Cutoff) discard;
#endif
}
