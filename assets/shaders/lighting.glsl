// Light, in linear colour, for either stage. Whatever can be done per vertex should be.
#include "view.glsl"

// All that reaches a surface whether it is in shadow or not.
vec3 AmbientLight(vec3 normal) {
    return mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) * (0.88 + 0.12 * dot(normal, uToSun.xyz)) +
           uFillColor[0].rgb * max(dot(normal, uToFill[0].xyz), 0.0) +
           uFillColor[1].rgb * max(dot(normal, uToFill[1].xyz), 0.0);
}

// Rises faster than the cosine, so that walls in a high sun still look sunlit.
vec3 SunLight(vec3 normal) {
    float facing = max(dot(normal, uToSun.xyz), 0.0);
    return uSunColor.rgb * facing * (1.4 - 0.4 * facing);
}

vec3 PointLight(vec3 world, vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < int(uGrading.w); ++i) {
        vec3 toLight = uPointPosition[i].xyz - world;
        float squared = dot(toLight, toLight) + 0.0001;
        float reach = max(1.0 - squared * uPointPosition[i].w, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.7 + 0.3, 0.0);
        light += uPointColor[i].rgb * (reach * reach * reach * facing);
    }
#endif
    return light;
}

// For SunVisibility. The point is lifted off its surface so that it does not shade itself.
vec3 ShadowPoint(vec3 world, vec3 normal) {
    return (uToShadowMap * vec4(world + normal * uToSun.w * 2.0, 1.0)).xyz;
}
