// The upkeep of a fighter's buffs and afflictions, and what they add up to.

#include <algorithm>

#include "arena/battle/skill_engine/skill_manager.h"
#include "engine/core/numbers.h"

namespace tavo {
namespace {

/// A hook may deal damage that comes back and changes the list, so this walks by index and holds on to each effect:
/// an effect added meanwhile is visited too, and a list emptied meanwhile (its bearer died) ends the walk. Taking one
/// effect out would let the next slip by; none leaves that way during these hooks, only in `Update`.
template <class Effect>
void ForEachEffect(const std::vector<std::shared_ptr<Effect>>& effects, const auto& visit) {
    for (size_t i = 0; i < effects.size(); ++i) {
        const std::shared_ptr<Effect> effect = effects[i];
        visit(*effect);
    }
}

/// Updates every effect listed when the walk begins, in list order, but for those that have left the list by their
/// turn (an aura takes itself out; a death empties the list). One added meanwhile waits for the next frame.
template <class Effect>
void UpdateEach(const std::vector<std::shared_ptr<Effect>>& effects) {
    const std::vector<std::shared_ptr<Effect>> listed = effects;
    for (const auto& effect : listed) {
        if (std::ranges::find(effects, effect) != effects.end()) effect->Update();
    }
}

void ForEachEffect(const SkillManager& engine, const auto& visit) {
    ForEachEffect(engine.ActiveBuffs, visit);
    ForEachEffect(engine.ActiveAfflictions, visit);
}

template <class Effect>
int SumOf(const std::vector<std::shared_ptr<Effect>>& effects, int Effect::* amount) {
    int sum = 0;
    for (const auto& effect : effects) sum = SaturatingAdd(sum, (*effect).*amount);
    return sum;
}

}  // namespace

void SkillManager::CheckBuffsDebuffs() {
    const float now = Clock::Now();
    ForEachEffect(*this, [now](ArenaEffect& effect) {
        if (effect.HasExpired(now)) effect.OnRemove();
    });
    const auto hasExpired = [now](const auto& effect) { return effect->HasExpired(now); };
    std::erase_if(ActiveBuffs, hasExpired);
    std::erase_if(ActiveAfflictions, hasExpired);
    UpdateEach(ActiveBuffs);
    UpdateEach(ActiveAfflictions);
}

void SkillManager::ClearBuffs() {
    ForEachEffect(ActiveBuffs, [](ArenaEffect& buff) { buff.OnRemove(); });
    ActiveBuffs.clear();
}

void SkillManager::ClearAfflictions() {
    ForEachEffect(ActiveAfflictions, [](ArenaEffect& affliction) { affliction.OnRemove(); });
    ActiveAfflictions.clear();
}

int SkillManager::Net(int ArenaBuff::* bonus, int ArenaAffliction::* malus) const {
    return SaturatingSubtract(SumOf(ActiveBuffs, bonus), SumOf(ActiveAfflictions, malus));
}

KeshServer::UpdatedCharacterAttributes SkillManager::GetModifiedAttributes() const {
    return {.Strength = Net(&ArenaBuff::BonusStrength, &ArenaAffliction::MalusStrength),
            .Dexterity = Net(&ArenaBuff::BonusDexterity, &ArenaAffliction::MalusDexterity),
            .Intellect = Net(&ArenaBuff::BonusIntellect, &ArenaAffliction::MalusIntellect),
            .Vitality = Net(&ArenaBuff::BonusVitality, &ArenaAffliction::MalusVitality),
            .Armor = Net(&ArenaBuff::BonusArmor, &ArenaAffliction::MalusArmor),
            .MagicResistance = Net(&ArenaBuff::BonusMagicResistance, &ArenaAffliction::MalusMagicResistance)};
}

float SkillManager::GetAttackSpeedModifier() const {
    float factor = 1;
    for (const auto& buff : ActiveBuffs) factor /= 1 + buff->BonusAttackSpeed;
    for (const auto& affliction : ActiveAfflictions) factor /= 1 - affliction->MalusAttackSpeed;
    return factor;
}

int SkillManager::GetWeaponDamage() const {
    return Net(&ArenaBuff::BonusWeaponDamage, &ArenaAffliction::MalusWeaponDamage);
}

int SkillManager::GetSpellDamage() const {
    return Net(&ArenaBuff::BonusSpellDamage, &ArenaAffliction::MalusSpellDamage);
}

int SkillManager::GetHealAmount() const {
    return SumOf(ActiveBuffs, &ArenaBuff::BonusHealAmount);
}

int SkillManager::OnBeforeDeliverDamage(int inputDamage, bool magicDmg, CharacterBehaviour* target, bool melee) const {
    int damage = inputDamage;
    ForEachEffect(*this,
                  [&](ArenaEffect& effect) { damage = effect.OnBeforeDeliverDamage(damage, magicDmg, target, melee); });
    return damage;
}

int SkillManager::OnBeforeRecieveDamage(int inputDamage, bool magicDmg, CharacterBehaviour& source, bool melee) const {
    int damage = inputDamage;
    ForEachEffect(*this,
                  [&](ArenaEffect& effect) { damage = effect.OnBeforeReceiveDamage(damage, magicDmg, source, melee); });
    return damage;
}

bool SkillManager::OnBeforeDeath() const {
    bool dies = true;
    ForEachEffect(ActiveBuffs, [&dies](ArenaBuff& buff) { dies = dies && buff.OnBeforeDeath(); });
    return dies;
}

bool SkillManager::Suffers(bool ArenaAffliction::* flag) const {
    return std::ranges::any_of(ActiveAfflictions, [flag](const auto& affliction) { return (*affliction).*flag; });
}

bool SkillManager::IsInterruptedBy(bool ArenaAffliction::* flag) {
    if (!Suffers(flag)) return false;
    DropCast();
    return true;
}

}  // namespace tavo
