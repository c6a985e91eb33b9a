// Ground that moves from its old height, aUv.x, to its new one as iCustom.x goes from 0 to 1.
#include "vertex.glsl"
#include "lighting.glsl"

out vec3 vWorld;
out vec3 vNormal;
out vec3 vAmbient;
out vec4 vSun;  // a: view depth
out vec3 vShadowPoint;

void main() {
    vWorld = vec3(aPosition.x, mix(aUv.x, aPosition.y, iCustom.x), aPosition.z);
    vNormal = aNormal;
    vAmbient = AmbientLight(aNormal);
    vSun = vec4(SunLight(aNormal), ViewDepth(vWorld));
    vShadowPoint = ShadowPoint(vWorld, aNormal);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
