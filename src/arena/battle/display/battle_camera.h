#pragma once

#include "engine/scene/component.h"

namespace tavo {

class BattleManager;

/// Slides its camera, without turning it, so that the living fighters fill the picture.
class BattleCamera final : public Component {
public:
    void OnAfterFrame() override;

    Ref<BattleManager> Battle;
    float NearestDistance = 12;  ///< From the middle of the fighters.
    float Margin = 2.3f;         ///< World units kept in view around each fighter.
    float Eagerness = 1.5f;      ///< The share of the way that it would cover in a second.
};

}  // namespace tavo
