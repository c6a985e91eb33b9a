// How a fighter chases and attacks when it is not casting.

#include <algorithm>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/fighter/weapon_projectile.h"
#include "arena/battle/skill_engine/skill_manager.h"
#include "base/pools.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

/// Further than the arena is wide.
constexpr float kRangedSafeDistance = 200;
// Also the most missiles one fighter can have in the air; OnBowFired lets a shot lapse when none
// is free.
constexpr int kProjectilePoolSize = 5;
/// A faster clip would be over within a frame.
constexpr float kShortestAttackSeconds = 0.02f;

// Range excludes its upper bound, so 1 is added to make the greatest damage possible: {3, 7} draws
// from 3 up to but not including 8. The saturating sum keeps a huge maximum from overflowing.
int Roll(const CharacterBehaviour::DamageRange& range) {
    return Random::Shared().Range(range[0], SaturatingAdd(range[1], 1));
}

}  // namespace

// Melee and the template's Range stay as they are unless a ranged weapon is found. A wand makes
// the fighter ranged while its family is still that of a one-handed weapon.
void CharacterBehaviour::CheckWeaponAnimation() {
    const Armament weapons = Weapons();
    if (const auto* ranged = weapons.RangedWeapon()) {
        Melee = false;
        Range = ranged->Range;
        FillProjectilePool(ranged->WType);
    }
    CheckAttackSpeed();
    DualWiewlding = weapons.Family() == WeaponFamily::TwoWeapons;
    SetAnimationController(static_cast<int>(weapons.Family()));
}

void CharacterBehaviour::FillProjectilePool(KeshServer::WeaponType weapon) {
    ProjectilePrefab = Object().Find("Projectile");
    // Without a launch point the pool stays empty, and shots deal no damage.
    if (!ProjectilePrefab) return;
    // Indexing the map adds an empty entry when even the bow has no look, and the test of look
    // below then leaves the copy bare.
    const ObjectTemplate look =
        ProjectileLooks[ProjectileLooks.contains(weapon) ? weapon : KeshServer::WeaponType::Bow];
    for (int i = 0; i < kProjectilePoolSize; ++i) {
        ProjectilePrefab->Copy(Object().Parent(), [&](SceneObject& copy) {
            copy.SetActive(false);
            if (look) look.Instantiate(&copy);
            ProjectilePool.emplace_back(copy.GetOrAdd<WeaponProjectile>());
        });
    }
}

// Effects are brought up to date before the numbers that depend on them, and both before the stun
// test, so a stunned fighter's effects and attributes still move on.
void CharacterBehaviour::Fight() {
    CheckBuffsDebuffs();
    ArenaMainUpdate();
    if (CheckIfStunned()) {
        Halt();
        KeepPlaying(Animation::Stunned);
    } else {
        CheckAutoHit();
    }
}

bool CharacterBehaviour::CheckSkills() const {
    return SkillMan->CheckSkills();
}

void CharacterBehaviour::CheckBuffsDebuffs() const {
    SkillMan->CheckBuffsDebuffs();
}

bool CharacterBehaviour::CheckIfStunned() const {
    return SkillMan->IsStunned();
}

bool CharacterBehaviour::CheckIfSilenced() const {
    return SkillMan->IsSilenced();
}

bool CharacterBehaviour::CheckIfRooted() const {
    return SkillMan->IsRooted();
}

void CharacterBehaviour::CheckAutoHit() {
    if (!EnemyTarget) return KeepPlaying(Animation::Idle);
    if (!Melee) SafeDistance = kRangedSafeDistance;

    // Skills go before the weapon, and a silenced fighter doesn't ask for them at all. Being
    // rooted matters only out of reach, so a rooted fighter still strikes a foe close enough.
    if (!CheckIfSilenced() && CheckSkills()) {
        PerformingAutoAttack = false;
        Halt();
    } else if (DistanceTo(*EnemyTarget) <= SafeDistance + Range) {
        // Idle is started only on the frame the fighter comes to a stop. Doing it on every frame
        // would clear PerformingAutoAttack and cut off the swing under way.
        if (Halt()) KeepPlaying(Animation::Idle);
        PerformAutoAtack();
    } else if (CheckIfRooted()) {
        Halt();
        KeepPlaying(Animation::Idle);
    } else {
        KeepPlaying(Animation::Run);
        if (!NavAgent->IsRunning()) return;
        NavAgent->SetStopped(false);
        NavAgent->SetDestination(EnemyTarget->Position());
    }
}

void CharacterBehaviour::KeepPlaying(Animation state) {
    // The clip that is cut off may never raise the event that ends the attack. Left set, this flag
    // would block all further attacks.
    PerformingAutoAttack = false;
    CharAnimator->SetAnimation(state, true, 1);
}

bool CharacterBehaviour::Halt() const {
    if (!NavAgent->IsRunning() || NavAgent->IsStopped()) return false;
    NavAgent->SetStopped(true);
    return true;
}

void CharacterBehaviour::PerformAutoAtack() {
    RotateTowards(*EnemyTarget);
    // The interval runs from the moment the last attack landed or was fired, not from its start.
    // The early initial LastHitTime lets the first attack begin without a wait.
    if (Clock::Now() <= LastHitTime + AttackSpeed || PerformingAutoAttack) return;
    EnemyTargetAtAnimationStart = EnemyTarget;
    // Only intervals under a second speed up the clip: 0.5 plays at 2, while 1.5 is clamped to 1
    // and plays at normal speed.
    SetAnimation(Animation::GenericAttack, 1 / std::clamp(AttackSpeed, kShortestAttackSeconds, 1.0f));
    PerformingAutoAttack = true;
}

void CharacterBehaviour::RotateTowards(const CharacterBehaviour& target) const {
    const Quaternion wanted = LookRotation(Normalized(target.Position() - Position()));
    // Turns by a share of the remaining angle: a frame of 0.02 seconds at speed 10 covers a fifth
    // of it. The clamp keeps a long frame from turning past the target.
    Object().SetRotation(glm::slerp(Object().Rotation(), wanted, Clamp01(Clock::Delta() * RotationSpeed)));
}

void CharacterBehaviour::FinishAttack() {
    LastHitTime = Clock::Now();
    PerformingAutoAttack = false;
}

void CharacterBehaviour::OnSwingLanded() {
    // A wand is swung with the clips of a sword.
    if (Melee) {
        OnHitDelivered(false);
    } else {
        OnBowFired();
    }
}

void CharacterBehaviour::OnHitDelivered(bool ranged) {
    // A missile's attack already ended at its launch. Ending it again on arrival would restart the
    // interval and clear the flag of a newer attack.
    if (!ranged) FinishAttack();
    const int damage = Roll(MainHandHitting ? MainHandDamages : OffHandDamages);
    // With two weapons the hands take turns; otherwise this stays true and the main hand strikes
    // each time.
    MainHandHitting = !MainHandHitting || !DualWiewlding;
    InflictDamage(SkillMan->OnBeforeDeliverDamage(damage, false, EnemyTarget.Get(), !ranged), false, UsersChar,
                  !ranged);
}

void CharacterBehaviour::OnBowFired() {
    // Comes before the early return, so a shot without a missile or a target still uses up the
    // interval.
    FinishAttack();
    WeaponProjectile* projectile = KeshServer::Utilities::GetFirstAvailable(ProjectilePool);
    if (!projectile || !EnemyTarget) return;

    projectile->Object().SetPosition(ProjectilePrefab->Position());
    projectile->Object().SetActive(true);
    EnemyTargetAtAnimationStart = EnemyTarget;
    // The bound true arrives as the ranged argument, so damage is rolled when the missile lands,
    // not when it leaves.
    projectile->Init(*EnemyTarget->ProjectileTarget, WeaponProjectile::kUsualSpeed,
                     WeakBind(this, &CharacterBehaviour::OnHitDelivered, true), true, true);
}

}  // namespace tavo
