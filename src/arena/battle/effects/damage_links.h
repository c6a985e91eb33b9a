#pragma once

#include "arena/battle/fighter/team.h"
#include "arena/battle/skill_engine/arena_effect.h"
#include "arena/battle/skill_engine/effect_object.h"

namespace tavo {

class ChainVisual;

/// Passes a share of every hit that its bearer takes on to a second fighter, unless that one is dead or bears a link of
/// the same kind.
class DamageLink : public ArenaBuff {
public:
    int OnBeforeReceiveDamage(int damage, bool magicDmg, CharacterBehaviour& source, bool melee) override;
    void Update() override;
    void OnRemove() override;

    Fighter ParentTarget;  ///< The bearer.
    Fighter SourceTarget;  ///< Who takes the share.
    int DamageAbsoprtion;  ///< Per cent.

protected:
    DamageLink(const EffectObject& chainVFX, Fighter parentTarget, Fighter sourceTarget, int damageAbsorption,
               float duration, bool passesMelee);

private:
    bool IsBlocked() const;

    Ref<ChainVisual> chain_;
    bool passesMelee_;
    bool passing_ = false;  ///< Links of both kinds can form a ring, which a hit must go round only once.
};

/// On an ally, whose damage goes to the Guardian.
class ChainOfTrust final : public DamageLink {
public:
    ChainOfTrust(const EffectObject& chainVFX, Fighter parentTarget, Fighter sourceTarget, int damageAbsorption,
                 float duration);
};

/// On the Guardian, whose damage goes to a foe.
class ChainOfPain final : public DamageLink {
public:
    ChainOfPain(const EffectObject& chainVFX, Fighter parentTarget, Fighter sourceTarget, int damageAbsorption,
                float duration);
};

}  // namespace tavo
