#pragma once

#include "arena/battle/fighter/team.h"

namespace tavo {

/// Magic damage is reduced by magic resistance instead of armour; some effects answer only melee damage.
struct DamageKind {
    bool Magic = false;
    bool Melee = false;
};

inline constexpr DamageKind kStrike{.Magic = false, .Melee = true};
inline constexpr DamageKind kCleave{.Magic = false, .Melee = false};
inline constexpr DamageKind kMagicBlow{.Magic = true, .Melee = true};
inline constexpr DamageKind kSpell{.Magic = true, .Melee = false};

/// Damage on its way, safe to keep for later: it does nothing once its source or its target has left the scene.
struct Hit {
    int Amount = 0;
    DamageKind Kind;
    bool ShowNumber = false;
    Fighter Source;

    Hit DividedBy(int parts) const { return {Amount / parts, Kind, ShowNumber, Source}; }
    void Land(const Fighter& target) const;
    void Land(const Team& targets) const;
};

/// Healing on its way, as safe to keep as a Hit.
struct Healing {
    int Amount = 0;
    bool ShowNumber = false;
    Fighter Source;

    Healing DividedBy(int parts) const { return {Amount / parts, ShowNumber, Source}; }
    void Land(const Fighter& target) const;
    void Land(const Team& targets) const;
};

/// `damage` raised by `share` of itself.
int Amplified(int damage, float share);

/// Spreads `total` over one tick a second for `seconds`, the first right away. Nothing stops the ticks.
void ApplyDamages(Hit total, const Fighter& target, float seconds);

}  // namespace tavo
