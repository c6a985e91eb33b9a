/*
 * Picks what a fighter casts next by trying kinds of skill in a fixed order and stopping at the
 * first that yields one. Each step filters the engine's skill list through BestOf; only the heal
 * steps also name a target. Nothing is stored or cast here, so the result holds for the state at
 * the time of the call.
 */
#include "arena/battle/skill_engine/skill_choice.h"

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/arena_skill.h"
#include "arena/battle/skill_engine/skill_manager.h"

namespace tavo {
namespace {

/// A heal may exceed the missing health by a tenth.
constexpr float kLargestOverheal = 1.1f;

/// Among the ready skills that have the tag `kind` and one of `reach`, and that `fits` accepts.
std::shared_ptr<ArenaSkill> BestOf(const SkillManager& engine, int kind, int reach, const auto& fits) {
    std::shared_ptr<ArenaSkill> best;
    for (const auto& skill : engine.CharacterSkills) {
        if (!skill->HasAnyOf(kind) || !skill->HasAnyOf(reach)) continue;
        if (skill->OnCooldown() || !skill->CanBeCast() || !fits(*skill)) continue;
        // The strict comparison lets the earlier skill win a tie: of cooldowns 8, 12 and 12, the
        // second skill is taken.
        if (!best || skill->CooldownSeconds() > best->CooldownSeconds()) best = skill;
    }
    return best;
}

SkillChoice ChooseAny(const SkillManager& engine, int kind, int reach) {
    return {BestOf(engine, kind, reach, [](const ArenaSkill&) { return true; })};
}

SkillChoice ChooseHealFor(const SkillManager& engine, CharacterBehaviour* patient, int reach) {
    // An absent or unhurt patient ends the step before anything is divided by the missing health.
    if (!patient || !patient->IsHurt()) return {};
    const auto missing = static_cast<float>(patient->MissingHealth());
    const auto isNotWasted = [missing](ArenaSkill& skill) {
        // With 100 health missing, a heal of 105 gives 1.05 and passes, while one of 120 gives 1.2
        // and is refused.
        return static_cast<float>(skill.GetDamageOrHealValue()) / missing <= kLargestOverheal;
    };
    return {BestOf(engine, ArenaSkill::Heal, reach, isNotWasted), patient};
}

CharacterBehaviour* MostHurt(const Team& team) {
    CharacterBehaviour* most = nullptr;
    for (const Fighter& ally : team) {
        // The dead are skipped, so a team with nobody alive gives null, which ChooseHealFor
        // accepts.
        if (!ally->Dead && (!most || ally->MissingHealth() > most->MissingHealth())) most = ally.Get();
    }
    return most;
}

}  // namespace

SkillChoice ChooseSkill(const SkillManager& engine) {
    using enum ArenaSkill::SkillTags;
    CharacterBehaviour& fighter = *engine.CurrentCharacter;
    const bool foeIsNear = fighter.EnemyTarget && fighter.DistanceTo(*fighter.EnemyTarget) <= fighter.SafeDistance;

    SkillChoice choice = ChooseHealFor(engine, &fighter, SelfTarget);
    // Only the most hurt ally is considered; if no heal fits that one, the choice moves on to
    // buffs.
    if (!choice.Skill) choice = ChooseHealFor(engine, MostHurt(engine.AlliedTeam), OtherTarget | AoE);
    // Buff stands in for the reach too, so a buff qualifies whatever its reach.
    if (!choice.Skill) choice = ChooseAny(engine, Buff, Buff);
    // Without an enemy target foeIsNear is false, which leaves only ranged skills.
    if (!choice.Skill) choice = ChooseAny(engine, Damage, foeIsNear ? Ranged | Melee : Ranged);
    return choice;
}

}  // namespace tavo
