#include "view.glsl"

in vec2 vUv;

uniform sampler2D _Lightmap;

out vec4 oColor;

// The ground under it is blue with moonlight, so the lamp's colour is added deeper than it is seen.
void main() { oColor = vec4(texture(_Lightmap, vUv).rgb * uLampLight.rgb * vec3(0.64, 0.5, 0.17), 1.0); }
