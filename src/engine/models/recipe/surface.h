#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/models/shapes/solid.h"
#include "engine/render/mesh.h"

namespace tavo {

/// A bone, and the coordinate at which it has all the weight.
struct BoneStop {
    int Bone = 0;
    float At = 0;
};

/// How a shape is painted and skinned. Groups hand it down.
struct SurfaceStyle {
    Color Tint;
    std::optional<Color> Top;
    float Vary = 0;
    bool Smooth = false;
    bool DoubleSided = false;
    Finish Surface;
    int Material = 0;
    std::vector<BoneStop> Bones;  ///< In rising order; none in a mesh without skin.
    int BoneAxis = 1;
    Rect Uv;
    bool WrapsUv = false;
    float GroundHeight = 0.7f;
    float GroundShade = 0.45f;
};

/// Appends the triangles of `solid` to `mesh`, in the model's space.
void AddSurface(MeshData& mesh, Solid solid, const Matrix4& toModel, const SurfaceStyle& style, uint64_t seed);

/// One mesh with a sub-mesh for each of `parts`, moved by the rigid `matrix`.
MeshData JoinSurfaces(const std::vector<MeshData>& parts, const Matrix4& matrix);

}  // namespace tavo
