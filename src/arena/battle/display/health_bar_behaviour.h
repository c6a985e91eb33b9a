#pragma once

#include "arena/battle/display/segmented_bar.h"
#include "engine/time/tween.h"
#include "engine/ui/fade_group.h"

namespace tavo {

/// The health bar that follows a fighter on the screen. It is hidden until Init and fades out at death.
class HealthBarBehaviour final : public Component {
public:
    void Init(float maxHealth, bool ally);
    void SetHealth(float currentHealth, float maxHealth);

    void OnAfterFrame() override;

    Ref<SceneObject> TargetToFollow;
    Vector3 Correction{0};  ///< In the world.
    Color AllyColor;
    Color EnemyColor;
    Ref<SceneObject> HBCanvas;
    Ref<SceneObject> MainPanel;
    Ref<ui::FadeGroup> CanvGroup;
    Ref<SegmentedBar> HBImage;
    float HealthPerSegment = 250;

    float CurrentHealth = 0;
    float MaxHealth = 0;

private:
    void SetMaxHealth(float maxHealth);

    Tween damageTween_;
    bool inited_ = false;
};

}  // namespace tavo
