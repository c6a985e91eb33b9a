/*
 * Carries out weapon strikes and the visuals that go with them. HeavySwing fits its animation,
 * slash and wind-up to the caster's weapons at selection, then strikes at release.
 * AfflictingStrike lands its hit and affliction at once and spreads its sparks over the following
 * moments.
 */
#include "arena/skills/patterns/strikes.h"

#include <utility>

#include "engine/core/random.h"

namespace tavo {
namespace {

constexpr float kSparkInterval = 0.15f;

}  // namespace

HeavySwing::HeavySwing(const SkillSetup& setup, Vfx twoHandedSlash, Vfx otherSlash)
    : ClassSkill(setup, kMeleeDamage, {}, Requirement::MeleeWeapon),
      twoHandedSlash_(twoHandedSlash),
      otherSlash_(otherSlash) {}

CastAnimation HeavySwing::ChooseAnimation() const {
    switch (Caster().Weapons().Layout()) {
        case WeaponLayout::TwoHanded: return {Animation::WeaponSkill1, 1.9f};
        case WeaponLayout::Dual: return {Animation::WeaponSkill3, 1.3f};
        case WeaponLayout::Single: break;
    }
    return {Animation::WeaponSkill1, 1.2f};
}

void HeavySwing::SkillSelected(CharacterBehaviour* target) {
    ClassSkill::SkillSelected(target);
    const bool twoHanded = Caster().Weapons().WieldsTwoHanded();
    // The exchange tests and sets the flag in one step, so repeated selections load the slash only
    // once. It stays the one chosen at the first selection, while the delay below follows the
    // current weapons.
    if (!std::exchange(EffectsLoaded, true)) SlashVFX = LoadEffect(twoHanded ? twoHandedSlash_ : otherSlash_);
    WindUp(Spot::Feet, SlashVFX, twoHanded ? 0.3f : 0.2f);
}

void HeavySwing::Release() {
    ValueAs(kStrike).Land(Foe());
    SlashVFX.HideAfter(3);
}

AfflictingStrike::AfflictingStrike(const SkillSetup& setup, CastAnimation animation, Requirement requirement,
                                   HitSparks sparks)
    : ClassSkill(setup, kMeleeDamage, animation, requirement),
      HitVFXPool(LoadEffects(sparks.Effect, sparks.Count)),
      scatter_(sparks.Scatter) {}

void AfflictingStrike::Release() {
    // Read once, so the hit and the affliction reach the same fighter.
    const Fighter foe = Foe();
    if (!foe) return;
    ValueAs(kStrike).Land(foe);
    Afflict(*foe);
    for (size_t i = 0; i < HitVFXPool.size(); ++i) {
        const EffectObject spark(HitVFXPool[i]);
        // Spark i shows i * 0.15 seconds after release: four sparks come at 0, 0.15, 0.3 and 0.45.
        After(static_cast<float>(i) * kSparkInterval, WeakBind(this, &AfflictingStrike::ShowSpark, spark));
        spark.HideAfter(2);
    }
}

void AfflictingStrike::ShowSpark(const EffectObject& spark) const {
    if (!Foe()) return;
    // Each call draws a new number, so the three axes vary independently within a cube around the
    // chest.
    const auto offset = [scatter = scatter_] { return Random::Shared().Range(-scatter, scatter); };
    spark.MoveTo(Foe()->Chest() + Vector3{offset(), offset(), offset()}).Show();
}

}  // namespace tavo
