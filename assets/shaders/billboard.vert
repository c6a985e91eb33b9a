// iCustom: the corner of its tile in pixels, and the height of the ground that it stands on.
#include "vertex.glsl"

out vec3 vOnCard;
out vec2 vPixel;
flat out vec2 vRadiusAndGround;

uniform float _PictureSide;

void main() {
    vOnCard = vec4(aPosition, 1.0) * ToWorld();
    gl_Position = uViewProjection * vec4(vOnCard, 1.0);
    vPixel = iCustom.xy + clamp(aUv * _PictureSide, 0.01, _PictureSide - 0.01);
    vRadiusAndGround = vec2(length(iRow0.xyz), iCustom.z);
}
