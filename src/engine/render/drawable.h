#pragma once

#include <limits>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tavo {

enum class ShadowCasting { Off, On, ShadowsOnly };

/// A mesh at its place in the world, with all that the renderer needs to draw it.
struct Drawable {
    MeshPtr Geometry;
    std::vector<MaterialPtr> Materials;  ///< One for each sub-mesh; a sub-mesh without one is not drawn.
    Matrix4 ToWorld{1};
    Bounds WorldBounds;
    std::vector<Matrix4> Pose;  ///< For each bone, from the mesh's space to the world; none draws the mesh rigid.
    Color Tint;
    Vector4 Custom{0};
    ShadowCasting Shadows = ShadowCasting::On;
    float MinDistance = 0;  ///< From the camera to the centre of the bounds; nearer or farther it is not drawn.
    float MaxDistance = std::numeric_limits<float>::infinity();
    float FineDistance = 0;  ///< Nearer than this its coarse twin is never drawn, however small it is.
};

}  // namespace tavo
