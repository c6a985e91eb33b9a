#pragma once

#include <vector>

#include "engine/render/components/light.h"
#include "engine/render/lightmaps/lightmaps.h"

namespace tavo {

/// The baked night lighting of a template, which each of its objects merges into the town's set.
class PrefabLightmapData : public Component {
public:
    struct RendererInfo {
        Ref<LightmapRenderer> renderer;
        int lightmapIndex = 0;  ///< Into m_Lightmaps.
        Vector4 lightmapOffsetScale{1, 1, 0, 0};
    };

    struct LightInfo {
        Ref<Light> light;
        int lightmapBaketype = 0;
        int mixedLightingMode = 0;
    };

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<TexturePtr> m_Lightmaps;
    std::vector<TexturePtr> m_LightmapsDir;  ///< As long as m_Lightmaps or empty, like m_ShadowMasks.
    std::vector<TexturePtr> m_ShadowMasks;
    std::vector<LightInfo> m_LightInfo;  ///< Marked as baked, so that they shine through the lightmaps alone.

    void Init();

    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Appends the lightmaps that `set` lacks, and returns where each of m_Lightmaps lies in it.
    std::vector<int> MergeInto(std::vector<LightmapData>& set) const;
    bool IsDirectional() const;
    void ApplyRendererInfo(const std::vector<int>& offsets) const;
};

}  // namespace tavo
