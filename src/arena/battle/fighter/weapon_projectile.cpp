/*
 * Moves a projectile towards its target frame by frame and calls back on arrival. Init starts the
 * flight, OnFrame steps it, and Arrive ends it by setting HitTarget. PutAway later hides the
 * object, and disabling it resets the flight.
 */
#include "arena/battle/fighter/weapon_projectile.h"

#include <utility>

#include "engine/effects/particle_system.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kStuckSeconds = 1;

}  // namespace

void WeaponProjectile::Init(SceneObject& target, float speed, std::function<void()> onHit, bool disableOnHit,
                            bool attachToTarget) {
    // A PutAway still waiting from the last flight would hide the projectile during this one.
    StopAllRoutines();
    Target = target;
    Speed = speed;
    OnHit = std::move(onHit);
    DisableOnHit = disableOnHit;
    AttachToTarget = attachToTarget;
    HitTarget = false;
    Object().LookAt(target.Position());
    PlayParticles(Object());
}

void WeaponProjectile::Reset() {
    Target = nullptr;
    Speed = 0;
    OnHit = nullptr;
}

void WeaponProjectile::OnEnable() {
    HitTarget = false;
    // Kept because Arrive may hang the projectile on its target; PutAway brings it back here.
    OriginalParent = Object().Parent();
}

void WeaponProjectile::OnFrame() {
    if (!IsInFlight()) return;
    const Vector3 goal = Target->Position();
    const Vector3 position = MoveTowards(Object().Position(), goal, Speed * Clock::Delta());
    Object().LookAt(goal);
    Object().SetPosition(position);
    if (glm::distance(position, goal) < kArrivalDistance) Arrive();
}

void WeaponProjectile::Arrive() {
    // The arrival call may hide or reset this projectile.
    const Ref<SceneObject> target = Target;
    StopParticles(Object());
    // Taken out first, so that a Reset inside the callback does not destroy the function while it
    // runs.
    if (const auto onHit = std::exchange(OnHit, nullptr)) onHit();
    if (AttachToTarget && target) {
        Object().SetParent(target.Get());
        Object().SetLocalPosition(Vector3(0));
    }
    HitTarget = true;
    if (DisableOnHit && Object().IsActive()) StartRoutine(PutAway());
}

StepRoutine WeaponProjectile::PutAway() {
    co_await WaitSeconds(kStuckSeconds);
    Object().SetParent(OriginalParent.Get());
    Object().SetActive(false);
}

}  // namespace tavo
