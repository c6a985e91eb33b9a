/*
 * Two timed buffs that step in before a hit reaches their bearer. One takes damage off the hit
 * until its reserve is spent, the other lets the hit through whole and strikes back at its source.
 * What each hook returns is the damage that goes on, while ShownBuff handles the visual.
 */
#include "arena/battle/effects/shields.h"

#include <algorithm>

#include "arena/battle/fighter/hit.h"

namespace tavo {
namespace {

constexpr float kShieldRise = -0.5f;

}  // namespace

PriestShield::PriestShield(EffectObject shieldVFX, Fighter parentTarget, int damageAbsorption, float duration)
    : ShownBuff(std::move(shieldVFX), std::move(parentTarget), {.AtChest = true, .Rise = kShieldRise}),
      DamageAbsoprtion(damageAbsorption) {
    GeneratedFromSkillId = 303;
    ExpireIn(duration);
}

int PriestShield::OnBeforeReceiveDamage(int damage, bool, CharacterBehaviour&, bool) {
    if (DamageAbsoprtion <= 0) return damage;
    // With 30 left, a hit of 50 uses up the 30 and 20 goes through. The lower bound keeps a
    // negative amount from refilling the shield.
    const int absorbed = std::clamp(damage, 0, DamageAbsoprtion);
    DamageAbsoprtion -= absorbed;
    // Only the visual goes at once; the spent buff does nothing more until it expires.
    if (DamageAbsoprtion == 0) Visual.Hide();
    return damage - absorbed;
}

FireShieldBuff::FireShieldBuff(EffectObject shieldVFX, Fighter parentTarget, int damage, bool showDamage,
                               float shieldDuration)
    : ShownBuff(std::move(shieldVFX), std::move(parentTarget),
                {.AtChest = true, .Rise = kShieldRise, .FadeSeconds = 1}),
      Damage(damage),
      ShowDamage(showDamage) {
    GeneratedFromSkillId = 103;
    ExpireIn(shieldDuration);
}

int FireShieldBuff::OnBeforeReceiveDamage(int damage, bool magicDmg, CharacterBehaviour& source, bool melee) {
    // Ranged and magic hits go unanswered.
    if (melee && !magicDmg) Hit{Damage, kMagicBlow, ShowDamage, Wearer}.Land(Fighter(source));
    return damage;
}

}  // namespace tavo
