// Writes what billboard.frag needs to light a surface later. iCustom: 0 for its colour or 1 for its shape; its radius.
#include "vertex.glsl"

out vec4 vPicture;

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 world = vec4(aPosition, 1.0) * toWorld;
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec3 albedo = ToLinear(PaintedColor().rgb) * Unoccluded();
    // Alpha is 0 where there is nothing, and falls from 1 to a half as a surface glows by itself.
    vec4 color = vec4(sqrt(albedo), 1.0 - 0.5 * aGlow.x);
    vec4 shape = vec4(WorldNormal(toWorld, aNormal).xz * 0.5 + 0.5, ViewDepth(world) / (2.0 * iCustom.y), aGlow.y);
    vPicture = mix(color, shape, iCustom.x);
}
