/*
 * Sets a fighter up, runs it each frame and keeps its health, from the first dressing to death and
 * removal. Init must come first, as OnFrame does nothing without a character record. In the lobby
 * it also builds the skills, and frames only refresh the numbers; in a battle it connects
 * navigation and animation events, InitSkillManager is a separate call, and frames run Fight until
 * Dead is set. Damage passes through the skill hooks and the reduction before it touches Health,
 * and the bar is refreshed after each change.
 */
#include "arena/battle/fighter/character_behaviour.h"

#include <utility>

#include "arena/battle/display/floating_damage_text_manager.h"
#include "arena/battle/display/health_bar_behaviour.h"
#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/fighter/hit.h"
#include "arena/battle/fighter/weapon_projectile.h"
#include "arena/battle/flow/battle_manager.h"
#include "arena/battle/skill_engine/skill_manager.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "engine/core/numbers.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/scene/scenes.h"

namespace tavo {
namespace {

/// Until the first frame works out the real maximum, which it then has in full.
constexpr int kStartingHealth = 30;

}  // namespace

void CharacterBehaviour::OnCreate() {
    SkillMan = Object().Get<SkillManager>();
    CharAnimator = Object().Get<CharacterAnimator>();
    CharDresser = Object().Get<CharacterDresser>();
    FloatingTextManager = Object().GetInChildren<FloatingDamageTextManager>();
}

void CharacterBehaviour::OnFrame() {
    if (!ArenaChar) return;
    if (InMain) {
        ArenaMainUpdate();
    } else if (!Dead) {
        Fight();
    }
}

void CharacterBehaviour::OnDestroy() {
    // The record outlives the fighter, and a newer model of the same hero may have built its own skills by now.
    if (ArenaChar && ArenaChar->ArenaSkills == SkillMan->CharacterSkills) ArenaChar->ArenaSkills.clear();
    // The missiles are copied under the fighter's parent, not under the fighter, so they have to
    // be destroyed one by one.
    for (const Ref<WeaponProjectile>& projectile : ProjectilePool) {
        if (projectile) projectile->Object().Destroy();
    }
}

void CharacterBehaviour::Init(std::shared_ptr<KeshServer::ArenaCharacter> character) {
    ArenaChar = std::move(character);
    DressCharacter(*ArenaChar);
    // The lobby's model stops here without a NavAgent, a BManager or event handlers. That is why
    // ReceiveDamage and ReceiveHeal test BManager.
    if (InMain) {
        UsersChar = true;
        InitSkillManager({this}, {}, true);
        return;
    }
    MaxHealth = Health = kStartingHealth;
    NavAgent = Object().Get<NavigationAgent>();
    NavAgent->Warp(Position());
    CheckWeaponAnimation();
    BManager = FindComponent<BattleManager>();
    // The flag of the event is dropped because OnSwingLanded decides from Melee whether the swing
    // is a blow or a shot.
    CharAnimator->OnHitDelivered.Add(this, [](CharacterBehaviour& fighter, bool) { fighter.OnSwingLanded(); });
    CharAnimator->OnBowFired.Add(this, &CharacterBehaviour::OnBowFired);
}

void CharacterBehaviour::InitSkillManager(const Team& alliedTeam, const Team& enemyTeam, bool teamA) {
    InitiateSkills();
    TeamA = teamA;
    // This comes last, so that the manager starts with ArenaSkills and TeamA already in place.
    SkillMan->Init(*this, alliedTeam, enemyTeam);
}

void CharacterBehaviour::InitiateSkills() const {
    ArenaChar->ArenaSkills = BuildSelectedSkills(*SkillMan, KeshServer::OrEmpty(ArenaChar->Skills).SelectedSkills);
}

// The hook sees the raw damage, and the reduction is applied to what it returns. A hit reduced to
// 0 or less shows no number and enters no statistic. Otherwise the full amount counts, even beyond
// the health left: 35 damage at 20 health leaves -15 and is recorded as 35 done and 35 taken.
void CharacterBehaviour::ReceiveDamage(int damage, bool magicDmg, bool showNum, CharacterBehaviour& source,
                                       bool melee) {
    if (Dead || !BManager || BManager->CheckMatchEnd()) return;
    damage = CalculateDamageAfterReduction(SkillMan->OnBeforeRecieveDamage(damage, magicDmg, source, melee), magicDmg);
    // A hook may have set off a hit that came back and killed this fighter.
    if (damage <= 0 || Dead) return;

    if (FloatingTextManager) {
        if (showNum) FloatingTextManager->ShowDamage(damage, magicDmg);
        if (UsersChar) FloatingTextManager->ShowReceivedDamage(damage, magicDmg);
    }
    Health = SaturatingSubtract(Health, damage);
    BManager->BattleStats().RecordDamageDone(source.PublicId(), damage);
    BManager->BattleStats().RecordDamageTaken(PublicId(), damage);
    // The hook is asked only when health has run out, and a false answer keeps the fighter alive.
    if (Health <= 0 && SkillMan->OnBeforeDeath()) {
        Dead = true;
        OnDeath();
    }
    RefreshHealthBar();
}

// The heal is recorded in full and not cut at the maximum: 50 healed at 90 of 100 gives 140. The
// dead are skipped, so a heal can't bring a fighter back.
void CharacterBehaviour::ReceiveHeal(int healAmount, bool showNum, const CharacterBehaviour& source) {
    if (Dead) return;
    if (BManager) BManager->BattleStats().RecordHealingDone(source.PublicId(), healAmount);
    Health = SaturatingAdd(Health, healAmount);
    RefreshHealthBar();
    if (showNum && FloatingTextManager) FloatingTextManager->ShowHealing(healAmount);
}

void CharacterBehaviour::InflictDamage(int dmg, bool magicDmg, bool showNum, bool melee) {
    // The victim is the one noted for the attack, not EnemyTarget, which may have moved on to
    // another foe during the swing.
    Hit{dmg, {magicDmg, melee}, showNum, this}.Land(EnemyTargetAtAnimationStart);
}

void CharacterBehaviour::RefreshHealthBar() const {
    if (HealthBar) HealthBar->SetHealth(static_cast<float>(Health), static_cast<float>(MaxHealth));
}

// Runs after Dead is set, so OnFrame no longer calls Fight and no Idle or Run from there replaces
// the death clip. The agent is halted while still enabled, and then switched off.
void CharacterBehaviour::OnDeath() {
    Halt();
    SetAnimation(Animation::Death, 1);
    if (auto* obstacle = Object().Get<NavigationObstacle>()) obstacle->SetEnabled(false);
    NavAgent->SetEnabled(false);
    SkillMan->DropCast();
    SkillMan->ClearBuffs();
    SkillMan->ClearAfflictions();
}

void CharacterBehaviour::SetAnimation(Animation animation, float animationSpeed) const {
    CharAnimator->SetAnimation(animation, false, animationSpeed);
}

void CharacterBehaviour::SetAnimationSpeed(float animationSpeed) const {
    CharAnimator->SetAnimatorSpeed(animationSpeed);
}

void CharacterBehaviour::SetAnimationController(int index) const {
    CharAnimator->SetAnimationController(index);
}

// Negative when heals have raised health above the maximum: 140 of 100 gives -40.
int CharacterBehaviour::MissingHealth() const {
    return SaturatingSubtract(MaxHealth, Health);
}

const KeshServer::CharacterEquipedGear& CharacterBehaviour::Gear() const {
    // A record without gear reads as an empty one, so Weapons() then reports empty hands.
    // ArenaChar itself must be set.
    return KeshServer::OrEmpty(ArenaChar->EquipedGear);
}

const std::string& CharacterBehaviour::PublicId() const {
    return KeshServer::OrEmpty(ArenaChar->PublicDets).PublicId;
}

}  // namespace tavo
