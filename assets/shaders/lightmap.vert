// Baked lamplight, added to the ground. iCustom is the scale and offset of its part of the lightmap.
#include "vertex.glsl"

out vec2 vUv;

void main() {
    gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * ToWorld(), 1.0);
    vUv = aUv * iCustom.xy + iCustom.zw;
}
