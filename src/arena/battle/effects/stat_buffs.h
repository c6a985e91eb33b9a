#pragma once

#include "arena/battle/effects/shown_effects.h"

namespace tavo {

class ArmorUpBuff final : public ShownBuff {
public:
    ArmorUpBuff(EffectObject buffVFX, float duration, Fighter attachedChar, int armor, int magicRes);
};

/// Lasts for as long as its source lives. Each member of the team has one, and only the source's own has a visual.
class AuraOfHeavensBuff final : public ShownBuff {
public:
    /// `sManager` is the engine whose list it goes into.
    AuraOfHeavensBuff(EffectObject auraVFX, Fighter source, SkillManager& sManager,
                      const KeshServer::UpdatedCharacterAttributes& bonuses);
    void Update() override;

private:
    Ref<SkillManager> holder_;
};

class DemonSpeedBuff final : public ShownBuff {
public:
    DemonSpeedBuff(EffectObject buffVFX, EffectObject groundVFX, float duration, float asBuff, Fighter parentTarget);
    void Update() override;
    void OnRemove() override;

    EffectObject GroundVFX;
};

/// Raises every hit that its bearer takes, and the bearer's auto-attacks, each by a share.
class EnrageBuff final : public ShownBuff {
public:
    EnrageBuff(float duration, EffectObject enrageVFX, Fighter target, float damageReceivedAmp,
               float damageDeliveredAmp);
    int OnBeforeDeliverDamage(int damage, bool magicDmg, CharacterBehaviour* target, bool melee) override;
    int OnBeforeReceiveDamage(int damage, bool magicDmg, CharacterBehaviour& source, bool melee) override;

    float DamageReceivedAmp;
    float DamageDeliveredAmp;
};

/// Waits for the first lethal hit, then leaves its bearer at 1 health after each for `Duration` seconds.
class UndyingRageBuff final : public ArenaBuff {
public:
    UndyingRageBuff(EffectObject rageVFX, float duration, Fighter attachedChar);
    bool OnBeforeDeath() override;
    void Update() override;
    void OnRemove() override { RageVFX.Stop(); }

    EffectObject RageVFX;
    bool Activated = false;
    float Duration;
    Fighter AttachedChar;
};

}  // namespace tavo
