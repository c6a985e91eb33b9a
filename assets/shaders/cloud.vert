// Light goes through a cloud, so it wraps far around it and no shadow falls on it.
#include "vertex.glsl"

out vec3 vNormal;
out vec3 vToEye;
out vec4 vColor;  // a: view depth

void main() {
    mat3x4 toWorld = ToWorld();
    float size = 1.0;
#ifndef SHADOW_PASS
    // It melts away before a camera that comes close, or it would fill the screen.
    size = smoothstep(6.0, 20.0, distance(vec4(0.0, 0.0, 0.0, 1.0) * toWorld, uCameraPosition.xyz));
#endif
    vec3 world = vec4(aPosition * size, 1.0) * toWorld;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vNormal = WorldNormal(toWorld, aNormal);
    vToEye = uCameraPosition.xyz - world;
    vColor = vec4(ToLinear(aColor.rgb), ViewDepth(world));
}
