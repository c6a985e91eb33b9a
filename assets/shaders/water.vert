#include "vertex.glsl"
#include "lighting.glsl"

out vec3 vWorld;
out vec3 vShadowPoint;
flat out vec3 vAmbient;
flat out vec4 vSun;  // a: how far the coast has come from its old line to its new one

void main() {
    const vec3 kUp = vec3(0.0, 1.0, 0.0);
    vWorld = aPosition;
    vShadowPoint = ShadowPoint(aPosition, kUp);
    vAmbient = AmbientLight(kUp);
    vSun = vec4(SunLight(kUp), iCustom.x);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
