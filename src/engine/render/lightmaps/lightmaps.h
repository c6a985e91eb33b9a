#pragma once

#include <vector>

#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/component_list.h"

namespace tavo {

/// Baked light. Only the colour is drawn, since it falls on flat ground.
struct LightmapData {
    TexturePtr Color;
    TexturePtr Direction;  ///< May be absent, like ShadowMask.
    TexturePtr ShadowMask;
};

enum class LightmapsMode { NonDirectional, CombinedDirectional };

/// Adds a part of one of the scene's lightmaps to whatever lies just under its mesh. It shows only while the scene has
/// a lightmap of its index, and all that share one are a single draw call.
class LightmapRenderer : public MeshRenderer {
public:
    explicit LightmapRenderer(MeshPtr mesh) : MeshRenderer(std::move(mesh), std::vector<MaterialPtr>()) {}

    int LightmapIndex() const { return index_; }
    /// The mesh's texture coordinates are multiplied by xy of `scaleOffset`, then moved by zw.
    void SetLightmap(int index, Vector4 scaleOffset);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneLightmaps;

    void Refresh();

    int index_ = -1;
};

/// The lightmaps that are drawn now. Reached through EngineState.
class SceneLightmaps {
public:
    const std::vector<LightmapData>& Get() const { return lightmaps_; }
    void Set(std::vector<LightmapData> lightmaps);

    LightmapsMode Mode = LightmapsMode::NonDirectional;

private:
    friend class LightmapRenderer;

    std::vector<LightmapData> lightmaps_;
    std::vector<MaterialPtr> materials_;  ///< One for each lightmap.
    ComponentList<LightmapRenderer> renderers_;
};

}  // namespace tavo
