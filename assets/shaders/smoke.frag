#include "fragment.glsl"

in vec2 vCorner;
in vec4 vLight;

void main() {
    float body = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    oColor = vec4(ToneMap(vLight.rgb * (0.9 + 0.14 * vCorner.y)), vLight.a * body);
}
