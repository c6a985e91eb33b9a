#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_quality.h"
#include "engine/scene/layers.h"

// A frame as plain data, made without a graphics context. It points into the scene, so it is drawn at once.
namespace tavo {

/// How many neighbouring sub-meshes one draw call can paint differently.
inline constexpr int kPaintSlots = 4;
inline constexpr int kMaxFillLights = 2;
inline constexpr int kMaxPointLights = 8;

/// The per-instance attributes of assets/shaders/vertex.glsl.
struct InstanceData {
    std::array<Vector4, 3> Rows;  ///< Of the matrix to the world.
    Vector4 Custom;
    std::array<Pixel, kPaintSlots> Tint;
    std::array<Pixel, kPaintSlots> Base;
    std::array<Pixel, kPaintSlots> Detail;
};

/// The uniform block of assets/shaders/view.glsl, which explains the members.
struct ViewUniforms {
    Matrix4 ViewProjection{1};
    Matrix4 ToShadowMap{0};
    Vector4 CameraPosition{0}, CameraRight{0}, CameraUp{0}, CameraForward{0};
    Vector4 ToSun{0}, SunColor{0};
    Vector4 SkyLight{0}, GroundLight{0}, LampLight{0}, Zenith{0}, Haze{0}, Grading{0};
    std::array<Vector4, kMaxFillLights> ToFill{}, FillColor{};
    std::array<Vector4, kMaxPointLights> PointPosition{}, PointColor{};
};

struct DrawCall {
    const Mesh* Geometry = nullptr;
    const Material* Look = nullptr;
    SubMesh Range;
    uint32_t FirstInstance = 0;
    uint32_t InstanceCount = 0;
    std::span<const Matrix4> Pose;
};

enum class CameraClear { Sky, SolidColor, DepthOnly };

struct ViewPlan {
    Rect Viewport{Vector2(0), Vector2(1)};  ///< As fractions of the target.
    CameraClear Clear = CameraClear::Sky;
    Color Background = kBlack;
    LayerMask Layers = 0;
    ShadowQuality ShadowSettings;  ///< Set before planning, like Layers.
    ViewUniforms Uniforms;
    Matrix4 SunViewProjection{1};
    bool HasPointLights = false;
    std::vector<DrawCall> Shadows;
    std::vector<DrawCall> Opaque;
    std::vector<DrawCall> Transparent;
    std::vector<InstanceData> Instances;

    bool Sees(int layer) const { return (Layers & MaskOf(layer)) != 0; }
};

}  // namespace tavo
