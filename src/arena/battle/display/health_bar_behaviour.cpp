/*
 * Init colours and shows a fighter's bar, SetHealth sets its fill and lets a trail of the lost
 * health shrink away, and after every frame the bar moves to the fighter's point on the screen.
 */
#include "arena/battle/display/health_bar_behaviour.h"

#include "arena/battle/display/screen_anchor.h"

namespace tavo {
namespace {

constexpr float kTrailSeconds = 0.5f;
constexpr float kBarFadeDelay = 0.5f;
constexpr float kBarFadeSeconds = 0.5f;

}  // namespace

void HealthBarBehaviour::Init(float maxHealth, bool ally) {
    SetMaxHealth(maxHealth);
    HBCanvas->SetActive(true);
    HBImage->SetColor(ally ? AllyColor : EnemyColor);
    inited_ = true;
}

void HealthBarBehaviour::SetMaxHealth(float maxHealth) {
    MaxHealth = maxHealth;
    HBImage->Steps = maxHealth / HealthPerSegment;
}

void HealthBarBehaviour::SetHealth(float currentHealth, float maxHealth) {
    SetMaxHealth(maxHealth);
    damageTween_.Kill();
    if (currentHealth <= CurrentHealth) {
        // Adds to what is left of the last trail, so quick hits pile up: falling from 1000 to 800
        // of 1000 adds 0.2.
        HBImage->DamagesPercent += (CurrentHealth - currentHealth) / maxHealth;
        const auto shrink = WeakBind(HBImage, [](SegmentedBar& bar, float trail) { bar.DamagesPercent = trail; });
        damageTween_ = Tween::Value(HBImage->DamagesPercent, 0.0f, kTrailSeconds, shrink).BindTo(this);
    }
    CurrentHealth = currentHealth;
    HBImage->Percent = currentHealth / maxHealth;

    // At zero health the whole bar waits half a second, then fades for another half.
    if (currentHealth > 0) return;
    const auto fade = WeakBind(CanvGroup, [](ui::FadeGroup& group, float alpha) { group.Alpha = alpha; });
    Tween::Value(CanvGroup->Alpha, 0.0f, kBarFadeSeconds, fade).SetDelay(kBarFadeDelay).BindTo(this);
}

void HealthBarBehaviour::OnAfterFrame() {
    if (inited_) MainPanel->SetPosition(ScreenPointOf(*TargetToFollow, Correction));
}

}  // namespace tavo
