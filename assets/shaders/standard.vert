// Painted, lit surfaces. Facets are flat, so lighting them per vertex loses nothing.
#include "vertex.glsl"
#include "lighting.glsl"

out vec4 vShaded;  // the colour in shadow; a: opacity
out vec4 vSunlit;  // what the sun adds; a: view depth
out vec3 vShadowPoint;
out vec2 vUv;
out vec3 vAlbedo;
out vec3 vWorld;
out vec3 vNormal;

#ifdef SNOW
uniform float _SnowAmount;
#endif

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 world = vec4(aPosition, 1.0) * toWorld;
    vec3 normal = WorldNormal(toWorld, aNormal);
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec4 color = PaintedColor();
#ifdef SNOW
    color.rgb = mix(color.rgb, vec3(0.95, 0.97, 1.0), smoothstep(0.0, 0.2, normal.y - 1.0 + _SnowAmount * 1.1));
#endif
    vec3 pure = ToLinear(color.rgb);
    float lamp = aGlow.y * uLampLight.w;
    float unlit = (1.0 - aGlow.x) * (1.0 - lamp);
    vec3 albedo = pure * Unoccluded() * unlit;

    vec3 toEye = normalize(uCameraPosition.xyz - world);
    float glint = pow(max(dot(normal, normalize(toEye + uToSun.xyz)), 0.0), 14.0);
    float mirrored = reflect(-toEye, normal).y;
    vec3 ambient = AmbientLight(normal) * (1.0 + aFinish.w * 0.6 * mirrored);

    vShaded = vec4(albedo * ambient + pure * aGlow.x * 1.5 + uLampLight.rgb * lamp * 1.5, color.a);
    vSunlit = vec4(SunLight(normal) * (albedo + (albedo + 0.25) * glint * aFinish.w * 1.6), ViewDepth(world));
    vShadowPoint = ShadowPoint(world, normal);
    vUv = aUv;
    vAlbedo = albedo;
    vWorld = world;
    vNormal = normal;
}
