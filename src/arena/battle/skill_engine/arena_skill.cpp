/*
 * Gives skills their shared cooldown, level-dependent values and access to the caster, both teams
 * and effects. KeepValues stores the server's row, and the value calculations combine it with
 * SkillLevel and the caster's current attributes. The fight is reached through SManager, which may
 * be empty for a skill that is only described.
 */
#include "arena/battle/skill_engine/arena_skill.h"

#include <utility>

#include <fmt/format.h>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/skill_manager.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/scenes.h"

namespace tavo {
namespace {

int AttributeOf(const CharacterBehaviour& fighter, KeshServer::CharacterAttributesEnum attribute) {
    const KeshServer::UpdatedCharacterAttributes totals = fighter.GetUpdatedCharacterAttributes();
    using enum KeshServer::CharacterAttributesEnum;
    switch (attribute) {
        case Strength: return totals.Strength;
        case Intellect: return totals.Intellect;
        case Dexterity: return totals.Dexterity;
        default: return totals.Vitality;
    }
}

}  // namespace

ArenaSkill::ArenaSkill(const SkillSetup& setup, int tags)
    : Tags(tags), SkillLevel(setup.Level), SManager(setup.Manager), Tables(setup.Id), id_(setup.Id) {}

void ArenaSkill::SetSkillValues(const KeshServer::ArenaSkillServerData&) {
    Log::Error("SetSkillValues not implemented for skill id: {}", id_);
}

void ArenaSkill::KeepValues(const KeshServer::ArenaSkillServerData& row) {
    Tables.BaseValues = row.BaseSkillValues;
    Tables.Modifiers = row.BaseSkillModifiers;
    Tables.Durations = row.Durations;
    SkillModifier = row.SkillModifier;
}

std::string ArenaSkill::GetSkillValuesDescription(int) {
    return fmt::format("Skill {} has not implemented GetSkillValuesDescription()", id_);
}

bool ArenaSkill::OnCooldown() const {
    // The comparison includes equality, so even a cooldown of 0 blocks a second cast at the same
    // clock time.
    return Clock::Now() - LastCastTime <= CooldownSeconds();
}

void ArenaSkill::Cast() {
    LastCastTime = Clock::Now();
}

int ArenaSkill::GetDamageOrHealValue() {
    // In the skill tree this finds the lobby's hero, so that a description shows what the skill would do for it.
    if (!SManager) SManager = FindComponent<SkillManager>();
    // Without a caster the attribute counts as 0, which leaves the base value alone.
    const bool hasCaster = SManager && SManager->CurrentCharacter;
    const auto attribute = static_cast<float>(hasCaster ? AttributeOf(Caster(), SkillModifier) : 0);
    // A base of 50 and a modifier of 0.5 with an attribute of 40 give 50 + 20 = 70.
    return SaturatingAdd(AtLevel(SkillLevelBaseValues), ToInt32(AtLevel(SkillLevelModifiers) * attribute));
}

int ArenaSkill::GetDamageOrHealValueForSkillLevel(int skillLevel) {
    // AtLevel reads SkillLevel, so the level is swapped in for the calculation and put back
    // afterwards. Going through the virtual method lets a skill's own formula apply too.
    const int ownLevel = std::exchange(SkillLevel, skillLevel);
    const int value = GetDamageOrHealValue();
    SkillLevel = ownLevel;
    return value;
}

std::vector<int> ArenaSkill::ValuesOfAllLevels() {
    // One value for each level in the base value row, starting at level 0.
    std::vector<int> values(Tables.Levels(SkillLevelBaseValues).size());
    for (int level = 0; int& value : values) value = GetDamageOrHealValueForSkillLevel(level++);
    return values;
}

CharacterBehaviour& ArenaSkill::Caster() const {
    // Dereferences without a check, so it needs an engine that has its character;
    // GetDamageOrHealValue tests for both first.
    return *SManager->CurrentCharacter;
}

Fighter ArenaSkill::Foe() const {
    return Caster().EnemyTarget;
}

const Team& ArenaSkill::Allies() const {
    return SManager->AlliedTeam;
}

const Team& ArenaSkill::Foes() const {
    return SManager->EnemyTeam;
}

EffectObject ArenaSkill::LoadEffect(Vfx id) const {
    return EffectObject(SManager ? SManager->CopyEffect(id) : nullptr);
}

EffectPool ArenaSkill::LoadEffects(Vfx id, int count) const {
    EffectPool pool(count);
    // Each slot gets a copy of its own, so the effects can be shown independently.
    for (Ref<SceneObject>& copy : pool) copy = LoadEffect(id).Get();
    return pool;
}

Tween ArenaSkill::After(float seconds, std::function<void()> action) const {
    return Tween::DelayedCall(seconds, std::move(action)).BindTo(SManager);
}

}  // namespace tavo
