// What a fighter's attributes, gear and effects add up to.

#include <cmath>

#include "arena/battle/display/health_bar_behaviour.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/arena_rules.h"
#include "arena/battle/skill_engine/skill_manager.h"
#include "engine/core/numbers.h"

namespace tavo {
namespace {

// With all-zero rules this is the whole maximum, so MaxHealth still rises above 0.
constexpr int kBaseHealth = 30;
/// The armour or resistance that takes a third off a hit.
constexpr float kReductionMidpoint = 400;

// Any type other than Staff and Bow scales with Strength.
int AttributeDamage(KeshServer::WeaponType weapon, const KeshServer::UpdatedCharacterAttributes& totals) {
    const KeshServer::ArenaDataConfiguration& rules = ArenaRules();
    switch (weapon) {
        case KeshServer::WeaponType::Staff: return SaturatingMultiply(totals.Intellect, rules.AttackDamagePerIntellect);
        case KeshServer::WeaponType::Bow: return SaturatingMultiply(totals.Dexterity, rules.AttackDamagePerDexterity);
        default: return SaturatingMultiply(totals.Strength, rules.AttackDamagePerStrength);
    }
}

}  // namespace

// Nothing is cached: the sums are made anew at each call, so a change in gear or effects shows at
// once.
KeshServer::UpdatedCharacterAttributes CharacterBehaviour::GetUpdatedCharacterAttributes() const {
    const KeshServer::UpdatedCharacterAttributes own = ArenaChar->UpdatedAttributes();
    const KeshServer::UpdatedCharacterAttributes effects = SkillMan->GetModifiedAttributes();
    return {.Strength = SaturatingAdd(own.Strength, effects.Strength),
            .Dexterity = SaturatingAdd(own.Dexterity, effects.Dexterity),
            .Intellect = SaturatingAdd(own.Intellect, effects.Intellect),
            .Vitality = SaturatingAdd(own.Vitality, effects.Vitality),
            .Armor = SaturatingAdd(own.Armor, effects.Armor),
            .MagicResistance = SaturatingAdd(own.MagicResistance, effects.MagicResistance)};
}

int CharacterBehaviour::CalculateDamageAfterReduction(int inputDamage, bool magic) const {
    const KeshServer::UpdatedCharacterAttributes totals = GetUpdatedCharacterAttributes();
    const auto resistance = static_cast<float>(magic ? totals.MagicResistance : totals.Armor);
    // At 0 the divisor is 1, at 400 it is 1.5, so a hit of 90 lands as 60. It nears 2 as
    // resistance grows, so a positive resistance takes off at most half.
    const float divisor = resistance / (resistance + kReductionMidpoint) + 1;
    // The guard is for negative resistance: -200 makes the divisor 0 and -400 divides by zero, and
    // both give 0 damage.
    return divisor > 0 && std::isfinite(divisor) ? ToInt32(static_cast<float>(inputDamage) / divisor) : 0;
}

// The checks go through SkillMan and ArenaChar, so both have to be set before the first call.
void CharacterBehaviour::ArenaMainUpdate() {
    CheckAttackSpeed();
    CheckWeaponDamage();
    CheckHealth();
}

// AttackSpeed holds an interval, so smaller is faster. Weapons of 2 and 1 average 1.5, and a
// Dexterity bonus of 0.5 brings that to 1.
void CharacterBehaviour::CheckAttackSpeed() {
    const KeshServer::ArenaDataConfiguration& rules = ArenaRules();
    const Armament weapons = Weapons();
    float interval = weapons.MainHand().AttackSpeed;
    if (const auto* offHand = weapons.OffHandWeapon()) interval = (interval + offHand->AttackSpeed) * 0.5f;
    interval /= rules.AttackSpeedPerDexterity * static_cast<float>(GetUpdatedCharacterAttributes().Dexterity) + 1;
    interval *= SkillMan->GetAttackSpeedModifier();
    // Unlike std::max, fmax passes over a NaN, so the minimum holds even then.
    AttackSpeed = std::fmax(interval, rules.MinAttackSpeed);
}

void CharacterBehaviour::CheckWeaponDamage() {
    const Armament weapons = Weapons();
    const KeshServer::WeaponType type = weapons.MainHand().WType;
    // The main hand's type picks the attribute for both hands.
    const int bonus =
        SaturatingAdd(AttributeDamage(type, GetUpdatedCharacterAttributes()), SkillMan->GetWeaponDamage());
    const auto rangeOf = [bonus](const KeshServer::ArenaWeaponItem& weapon) {
        return DamageRange{SaturatingAdd(weapon.MinDamage, bonus), SaturatingAdd(weapon.MaxDamage, bonus)};
    };
    MainHandDamages = rangeOf(weapons.MainHand());
    const bool usesBothHands = type == KeshServer::WeaponType::Staff || type == KeshServer::WeaponType::Bow;
    if (weapons.OffHandWeapon() && !usesBothHands) OffHandDamages = rangeOf(*weapons.OffHandWeapon());
}

void CharacterBehaviour::CheckHealth() {
    const KeshServer::ArenaDataConfiguration& rules = ArenaRules();
    // A hero without points counts as level 1. With 10 health per level and 5 per Vitality, 4
    // points and 6 Vitality make 50 + 30 + 30 = 110.
    const int level = SaturatingAdd(KeshServer::OrEmpty(ArenaChar->BaseAttributes).TotalPoints, 1);
    const int fromLevel = SaturatingMultiply(rules.HealthPointsPerLevel, level);
    const int fromVitality =
        SaturatingMultiply(rules.HealthPointsPerVitality, GetUpdatedCharacterAttributes().Vitality);
    const int maximum = SaturatingAdd(SaturatingAdd(fromLevel, fromVitality), kBaseHealth);
    // Leaving here when nothing changed spares the bar a new Init and Health another rounding.
    if (maximum == MaxHealth) return;

    // Read before MaxHealth is overwritten, so that the fraction belongs to the old maximum: half
    // health stays half health.
    const float fraction = MaxHealth == 0 ? 0 : HealthFraction();
    MaxHealth = maximum;
    if (HealthBar) HealthBar->Init(static_cast<float>(MaxHealth), TeamA);
    Health = ToInt32(fraction * static_cast<float>(MaxHealth));
}

}  // namespace tavo
