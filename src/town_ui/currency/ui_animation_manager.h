#pragma once

#include "engine/scene/object_template.h"
#include "protocol/state/diffs.h"
#include "town_ui/ingame_ui_layout_mapper.h"

namespace tavo {

/// Floats each gain of coins, diamonds or Dirov off its counter, and reports every change to the analytics service.
class UiAnimationManager : public Component {
public:
    static constexpr size_t kPoolSize = 20;

    Ref<IngameUiLayoutMapper> LayoutMapper;
    Ref<SceneObject> AnimationCanvas;
    ObjectTemplate FloatingTextTemplate;  ///< A ui::Text.
    std::vector<Ref<ui::Text>> FloatingTextPool{kPoolSize};

    void OnDataDiffUpdated(const KeshServer::DataUpdateDiff& diff) { AnimateCurrencies(diff); }
    void AnimateCurrencies(const KeshServer::DataUpdateDiff& diff);

    void OnCreate() override;

private:
    void Float(const Ref<ui::Text>& counter, std::string_view sprite, int64_t gain, float delay) const;
};

}  // namespace tavo
