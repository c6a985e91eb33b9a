// Vertex colour times tint times texture, as they are.
#include "vertex.glsl"

out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * ToWorld(), 1.0);
    vColor = aColor * Paint(iTint);
    vColor.rgb *= Paint(iBase).rgb;
    vUv = aUv;
}
