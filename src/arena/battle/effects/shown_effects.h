#pragma once

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/arena_effect.h"
#include "arena/battle/skill_engine/effect_object.h"

namespace tavo {

/// Where a buff's visual stands on its fighter, and how long it takes to die down.
struct VisualPlace {
    bool AtChest = false;  ///< Otherwise at the feet.
    float Rise = 0;
    float FadeSeconds = 2;
};

/// A buff whose visual follows a fighter, upright, for as long as it lasts.
class ShownBuff : public ArenaBuff {
public:
    void Update() override {
        Visual.MoveTo((place_.AtChest ? Wearer->Chest() : Wearer->Position()) + place_.Rise * kUp);
    }
    void OnRemove() override { Visual.FadeOut(place_.FadeSeconds); }

    Fighter Wearer;
    EffectObject Visual;

protected:
    ShownBuff(EffectObject visual, Fighter wearer, VisualPlace place)
        : Wearer(std::move(wearer)), Visual(std::move(visual)), place_(place) {
        ShownBuff::Update();
        Visual.Show();
    }

private:
    VisualPlace place_;
};

/// A timed affliction with a visual from a pool at its victim's chest.
class ShownAffliction : public ArenaAffliction {
public:
    void OnRemove() override { AfflictionVFX.FadeOut(1); }

    Fighter Target;
    EffectObject AfflictionVFX;

protected:
    ShownAffliction(const EffectPool& afflictionVFXPool, Fighter target, float duration)
        : Target(std::move(target)), AfflictionVFX(FirstFree(afflictionVFXPool)) {
        ExpireIn(duration);
        ApplyVFX();
    }

private:
    void ApplyVFX() const { AfflictionVFX.AttachTo(*Target->ProjectileTarget).Show(); }
};

}  // namespace tavo
