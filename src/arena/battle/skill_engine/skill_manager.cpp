/*
 * Runs a fighter's casts as a small state machine driven by polling and animation events.
 * CheckSkills selects a skill into skillToBeCasted_, SpellStarted marks the cast as under way,
 * SpellShoot makes it take effect, and SpellFinished ends it and starts the pause. A timer stands
 * in for a finish event that fails to come. Init has to run before CheckSkills, since the choice
 * reads the fighter and teams it sets.
 */
#include "arena/battle/skill_engine/skill_manager.h"

#include <utility>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/arena_skill.h"
#include "arena/battle/skill_engine/skill_choice.h"
#include "engine/core/random.h"

namespace tavo {
namespace {

/// Seconds between the end of one cast and the next choice.
constexpr float GlobalCD = 1;
/// Seconds after which a cast ends although its finish event never came.
constexpr float SkillCastThresholdTime = 1.5f;

}  // namespace

void SkillManager::OnCreate() {
    Animator* animator = Object().Get<Animator>();
    if (!animator) return;
    animator->OnEvent.Add(this, [](SkillManager& engine, const AnimationEvent& event) {
        if (event.Name == "SpellStarted") engine.SpellStarted();
        if (event.Name == "SpellShoot") engine.SpellShoot();
        if (event.Name == "SpellFinished") engine.SpellFinished();
    });
}

void SkillManager::OnDestroy() {
    for (const Ref<SceneObject>& copy : effectCopies_) {
        if (copy) copy->Destroy();
    }
}

void SkillManager::Init(CharacterBehaviour& currentChar, const Team& alliedTeam, const Team& enemyTeam) {
    CurrentCharacter = currentChar;
    AlliedTeam = alliedTeam;
    EnemyTeam = enemyTeam;
    // So that the fighters of a battle do not all cast in the same frame.
    lastCastTime_ = Clock::Now() + Random::Shared().Value();
    // Must be set before the passives are cast, because CastPassiveSkills filters its list from
    // this one.
    CharacterSkills = currentChar.ArenaChar->ArenaSkills;
    CastPassiveSkills();
}

void SkillManager::CastPassiveSkills() {
    PassiveSkills = CharacterSkills;
    std::erase_if(PassiveSkills, [](const auto& skill) { return !skill->HasAnyOf(ArenaSkill::Passive); });
    for (const auto& skill : PassiveSkills) skill->Cast();
}

SceneObject* SkillManager::CopyEffect(Vfx id) {
    const ObjectTemplate effect = VFXHolder ? VFXHolder->GetVFX(id) : ObjectTemplate();
    if (!effect) return nullptr;
    SceneObject& copy = effect.Instantiate(nullptr, [](SceneObject& object) { object.SetActive(false); });
    copy.MoveToScene(Object().GetScene());
    // The copy was made without a parent, so this list is how OnDestroy finds it.
    effectCopies_.emplace_back(copy);
    return &copy;
}

bool SkillManager::CheckSkills() {
    if (isCasting_) return true;
    if (Clock::Now() - lastCastTime_ <= GlobalCD) return false;

    const SkillChoice choice = ChooseSkill(*this);
    // A selected skill whose animation has not started can still be superseded; it is dropped
    // before the new one is selected. Choosing the same skill again selects it without a drop.
    if (choice.Skill != skillToBeCasted_) DropCast();
    if (!choice.Skill) return false;
    skillToBeCasted_ = choice.Skill;
    skillToBeCasted_->SkillSelected(choice.Target);
    return true;
}

void SkillManager::SetSpellAnimation(Animation animation, float animationSpeed) const {
    CurrentCharacter->SetAnimation(animation, animationSpeed);
}

void SkillManager::SetAnimatorSpeed(float animationSpeed) const {
    CurrentCharacter->SetAnimationSpeed(animationSpeed);
}

void SkillManager::SpellStarted() {
    // A start event with no selected skill does not count as a cast.
    isCasting_ = skillToBeCasted_ != nullptr;
    if (!isCasting_) return;
    skillToBeCasted_->BeginCast();
    // A combo or a volley starts one animation after another, all within one cast.
    if (fallback_.IsPlaying()) return;
    // Set only by the first start event, so the 1.5 seconds cover the whole cast and are not
    // extended by later animations.
    fallback_ = Tween::DelayedCall(SkillCastThresholdTime, WeakBind(this, &SkillManager::SpellFinished));
    fallback_.UseRealTime(false);
}

void SkillManager::SpellShoot() {
    if (skillToBeCasted_) {
        skillToBeCasted_->Cast();
    } else {
        isCasting_ = false;
    }
}

void SkillManager::SpellFinished() {
    // Ignores a finish event that arrives after the timer or a drop has already ended the cast, so
    // it cannot restart the pause.
    if (!isCasting_) return;
    fallback_.Kill();
    // The member is cleared before EndCast runs, and the exchanged pointer keeps the skill alive
    // through that call.
    std::exchange(skillToBeCasted_, nullptr)->EndCast();
    isCasting_ = false;
    lastCastTime_ = Clock::Now();
}

void SkillManager::DropCast() {
    // Otherwise the old timer could end a later cast too early.
    fallback_.Kill();
    isCasting_ = false;
    if (skillToBeCasted_) skillToBeCasted_->DropCast();
}

Fighter SkillManager::GetCurrentTarget() const {
    return CurrentCharacter->EnemyTarget;
}

}  // namespace tavo
