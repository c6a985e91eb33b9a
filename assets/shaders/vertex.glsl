// The attributes of a mesh and of its instance, for vertex shaders.
#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;  // detail, edge, occlusion, shine
layout(location = 5) in vec2 aGlow;    // always, at night
layout(location = 6) in uint aSubMesh;
layout(location = 7) in uvec4 aBones;
layout(location = 8) in vec4 aWeights;  // without a skin, xy is the lightmap coordinate
layout(location = 9) in vec4 iRow0;
layout(location = 10) in vec4 iRow1;
layout(location = 11) in vec4 iRow2;
layout(location = 12) in vec4 iCustom;
layout(location = 13) in uvec4 iTint;
layout(location = 14) in uvec4 iBase;
layout(location = 15) in uvec4 iDetail;

#ifdef SKINNED
uniform mat3x4 uBones[MAX_BONES];
#endif

#ifdef BAKED_POSE
// A row for each frame; three rows of a matrix for each bone, as numbers of 16 bits from -4 to 4.
uniform highp sampler2D _BakedPoses;

vec4 BakedRow(int row) {
    int frames = textureSize(_BakedPoses, 0).y;
    ivec2 texel = ivec2(int(aBones.x) * 6 + row * 2, int(iCustom.x * float(frames)) % frames);
    vec4 first = texelFetch(_BakedPoses, texel, 0), second = texelFetch(_BakedPoses, texel + ivec2(1, 0), 0);
    return (vec4(first.xz, second.xz) * 256.0 + vec4(first.yw, second.yw)) * (8.0 / 257.0) - 4.0;
}
#endif

// Used from the right: `vec4(aPosition, 1.0) * ToWorld()`.
mat3x4 ToWorld() {
#ifdef SKINNED
    return uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y + uBones[aBones.z] * aWeights.z +
           uBones[aBones.w] * aWeights.w;
#elif defined(BAKED_POSE)
    return mat4(BakedRow(0), BakedRow(1), BakedRow(2), vec4(0.0, 0.0, 0.0, 1.0)) * mat3x4(iRow0, iRow1, iRow2);
#else
    return mat3x4(iRow0, iRow1, iRow2);
#endif
}

// By the cofactors, so that it holds under uneven scale.
vec3 WorldNormal(mat3x4 toWorld, vec3 normal) {
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    return normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)));
}

// This sub-mesh's entry of iTint, iBase or iDetail.
vec4 Paint(uvec4 slots) {
    uvec2 pair = (aSubMesh & 2u) == 0u ? slots.xy : slots.zw;
    uint bits = (aSubMesh & 1u) == 0u ? pair.x : pair.y;
    return vec4(uvec4(bits, bits >> 8, bits >> 16, bits >> 24) & 255u) / 255.0;
}

// The vertex's colour with its material's paint on it.
vec4 PaintedColor() {
    vec4 detail = Paint(iDetail);
    vec4 color = aColor * Paint(iTint);
    color.rgb *= mix(Paint(iBase).rgb, detail.rgb, aFinish.x);
    color.rgb += (color.rgb * 0.45 + 0.1) * aFinish.y * detail.a;
    return color;
}

// The share of the light that reaches it past what is near.
vec3 Unoccluded() { return 1.0 - min(aFinish.z * Paint(iBase).a * 2.0, 1.0) * vec3(0.8, 0.8, 0.72); }
