/*
 * Merges a template's baked lightmaps into a shared set, then points its renderers at their places
 * there. With a DayNightManager the set is the manager's, which decides when it is shown; without
 * one it goes straight to the scene. Init runs on creation and again on each scene load while
 * enabled, which is harmless to the set because maps already in it are found and reused.
 */
#include "town/ambience/prefab_lightmap_data.h"

#include <algorithm>

#include "engine/scene/scene_events.h"
#include "town/ambience/day_night_manager.h"
#include "town/ambience/lightmapper_scene.h"

namespace tavo {

void PrefabLightmapData::OnEnable() {
    EngineState<SceneEvents>().Loaded.Add(this, &PrefabLightmapData::Init);
}

void PrefabLightmapData::OnDisable() {
    EngineState<SceneEvents>().Loaded.RemoveOwnedBy(this);
}

void PrefabLightmapData::Init() {
    if (m_RendererInfo.empty()) return;
    auto& scene = EngineState<SceneLightmaps>();
    DayNightManager* manager = InLightMapperScene() ? nullptr : DayNightManager::Existing();

    // By day the manager keeps the scene's set empty, so the indexes must be worked out from the
    // manager's own.
    std::vector<LightmapData> combined = manager ? manager->Lightmaps : scene.Get();
    const std::vector<int> offsets = MergeInto(combined);
    scene.Mode = IsDirectional() ? LightmapsMode::CombinedDirectional : LightmapsMode::NonDirectional;
    ApplyRendererInfo(offsets);
    for (const LightInfo& info : m_LightInfo) {
        if (info.light) info.light->Baking = LightBaking{info.lightmapBaketype, info.mixedLightingMode};
    }

    if (manager) {
        manager->OnBuildingInit(std::move(combined));
    } else {
        scene.Set(std::move(combined));
    }
}

std::vector<int> PrefabLightmapData::MergeInto(std::vector<LightmapData>& set) const {
    const auto known = static_cast<int>(set.size());
    std::vector<int> offsets;
    for (size_t i = 0; i < m_Lightmaps.size(); ++i) {
        // Given a set of A and B and own maps B and C, B is found at 1 and C is appended at 2, so
        // the result is 1, 2. Entries are only appended, so indexes given to earlier objects stay
        // valid.
        int offset = known - 1;
        while (offset >= 0 && set[offset].Color != m_Lightmaps[i]) --offset;
        if (offset < 0) {
            // A companion list of another length cannot be matched by index, so its texture is
            // left null.
            const auto twin = [&](const auto& maps) { return maps.size() == m_Lightmaps.size() ? maps[i] : nullptr; };
            offset = static_cast<int>(set.size());
            set.push_back({m_Lightmaps[i], twin(m_LightmapsDir), twin(m_ShadowMasks)});
        }
        offsets.push_back(offset);
    }
    return offsets;
}

bool PrefabLightmapData::IsDirectional() const {
    // A single missing direction map makes the whole template non-directional.
    return m_LightmapsDir.size() == m_Lightmaps.size() && std::ranges::count(m_LightmapsDir, nullptr) == 0;
}

void PrefabLightmapData::ApplyRendererInfo(const std::vector<int>& offsets) const {
    for (const RendererInfo& info : m_RendererInfo) {
        // Skips renderers that are gone and indexes outside m_Lightmaps, which has one offset per
        // entry.
        if (!info.renderer || info.lightmapIndex < 0 || info.lightmapIndex >= std::ssize(offsets)) continue;
        // Turns the template's index into the shared one: with offsets 1, 2, a renderer baked with
        // index 0 gets 1.
        info.renderer->SetLightmap(offsets[info.lightmapIndex], info.lightmapOffsetScale);
    }
}

}  // namespace tavo
