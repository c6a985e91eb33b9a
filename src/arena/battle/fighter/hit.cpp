/*
 * Delivers damage and healing to a fighter or a team, at once or in ticks. Each landing checks
 * that target and source still exist, then leaves the outcome to the target's ReceiveDamage or
 * ReceiveHeal.
 */
#include "arena/battle/fighter/hit.h"

#include "arena/battle/fighter/character_behaviour.h"
#include "engine/core/numbers.h"
#include "engine/time/tween.h"

namespace tavo {
namespace {

/// Each tick schedules the next, so that a duration of any length costs one pending call.
void Tick(const Hit& hit, const Fighter& target, float delay, float secondsLeft) {
    if (!(secondsLeft > 0) || !target) return;
    // Captures copies, because the referenced hit and target may be gone when the call comes.
    Tween::DelayedCall(delay, [=] {
        hit.Land(target);
        Tick(hit, target, 1, secondsLeft - 1);
    });
}

}  // namespace

void Hit::Land(const Fighter& target) const {
    if (target && Source) target->ReceiveDamage(Amount, Kind.Magic, ShowNumber, *Source, Kind.Melee);
}

void Hit::Land(const Team& targets) const {
    for (const Fighter& target : targets) Land(target);
}

void Healing::Land(const Fighter& target) const {
    if (target && Source) target->ReceiveHeal(Amount, ShowNumber, *Source);
}

void Healing::Land(const Team& targets) const {
    for (const Fighter& target : targets) Land(target);
}

int Amplified(int damage, float share) {
    return SaturatingAdd(damage, ToInt32(share * static_cast<float>(damage)));
}

void ApplyDamages(Hit total, const Fighter& target, float seconds) {
    // 90 over 3 seconds lands as 30 at 0, 1 and 2 seconds; then no time is left.
    total.Amount = ToInt32(static_cast<float>(total.Amount) / seconds);
    Tick(total, target, 0, seconds);
}

}  // namespace tavo
