/*
 * Shows baked light by drawing meshes additively. SceneLightmaps holds a material for each
 * lightmap, and a renderer takes the one at its index or hides.
 */
#include "engine/render/lightmaps/lightmaps.h"

#include "engine/scene/engine.h"

namespace tavo {
namespace {

/// Before all else that is transparent, so that nothing comes between them in the far-to-near order.
constexpr int kLightmapQueue = kLastOpaqueQueue + 1;

MaterialPtr LightmapMaterial(const LightmapData& lightmap) {
    auto material = std::make_shared<Material>("lightmap");
    material->SetBlending(Blending::Additive);
    // Has to follow SetBlending, which sets a queue of its own.
    material->SetRenderQueue(kLightmapQueue);
    material->SetTexture("_Lightmap", lightmap.Color);
    return material;
}

}  // namespace

void LightmapRenderer::SetLightmap(int index, Vector4 scaleOffset) {
    index_ = index;
    // The part to show belongs to the renderer, not the material, so all renderers of one lightmap
    // can share a material.
    SetCustom(scaleOffset);
    Refresh();
}

void LightmapRenderer::OnEnable() {
    MeshRenderer::OnEnable();
    EngineState<SceneLightmaps>().renderers_.Add(*this);
    // Set reaches only renderers in the list, so one that was disabled catches up here.
    Refresh();
}

void LightmapRenderer::OnDisable() {
    EngineState<SceneLightmaps>().renderers_.Remove(*this);
    MeshRenderer::OnDisable();
}

void LightmapRenderer::Refresh() {
    const std::vector<MaterialPtr>& materials = EngineState<SceneLightmaps>().materials_;
    ForceRenderingOff = index_ < 0 || index_ >= std::ssize(materials);
    if (!ForceRenderingOff) SetSharedMaterials({materials[index_]});
}

void SceneLightmaps::Set(std::vector<LightmapData> lightmaps) {
    lightmaps_ = std::move(lightmaps);
    materials_.clear();
    // The new materials must be complete before the renderers refresh, since Refresh reads them.
    for (const LightmapData& lightmap : lightmaps_) materials_.push_back(LightmapMaterial(lightmap));
    renderers_.ForEach([](LightmapRenderer& renderer) { renderer.Refresh(); });
}

}  // namespace tavo
