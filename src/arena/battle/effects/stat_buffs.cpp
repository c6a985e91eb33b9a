/*
 * Buffs that strengthen a fighter by filling in bonus fields, by scaling hits as they pass, or by
 * stepping in at death. Those built on ShownBuff leave their main visual to it, so an override of
 * Update or OnRemove has to call the base version too. Most run on a timer from construction; the
 * aura instead ends with its source, and the undying rage starts its timer at the first lethal
 * hit.
 */
#include "arena/battle/effects/stat_buffs.h"

#include "arena/battle/fighter/hit.h"
#include "arena/battle/skill_engine/skill_manager.h"

namespace tavo {

ArmorUpBuff::ArmorUpBuff(EffectObject buffVFX, float duration, Fighter attachedChar, int armor, int magicRes)
    : ShownBuff(std::move(buffVFX), std::move(attachedChar), {.AtChest = true, .Rise = 1, .FadeSeconds = 1}) {
    ExpireIn(duration);
    BonusArmor = armor;
    BonusMagicResistance = magicRes;
}

// No expiry is set here, because Update ends the aura when its source dies.
AuraOfHeavensBuff::AuraOfHeavensBuff(EffectObject auraVFX, Fighter source, SkillManager& sManager,
                                     const KeshServer::UpdatedCharacterAttributes& bonuses)
    : ShownBuff(std::move(auraVFX), std::move(source), {.FadeSeconds = 5}), holder_(sManager) {
    BonusStrength = bonuses.Strength;
    BonusDexterity = bonuses.Dexterity;
    BonusIntellect = bonuses.Intellect;
    BonusVitality = bonuses.Vitality;
    BonusArmor = bonuses.Armor;
    BonusMagicResistance = bonuses.MagicResistance;
}

void AuraOfHeavensBuff::Update() {
    ShownBuff::Update();
    if (!Wearer->Dead || !holder_) return;
    // Erasing from the list doesn't call OnRemove, so it is called by hand to fade the visual. It
    // must come first, since the erasure can destroy this object, and no member may be touched
    // afterwards.
    OnRemove();
    std::erase_if(holder_->ActiveBuffs, [this](const auto& buff) { return buff.get() == this; });
}

DemonSpeedBuff::DemonSpeedBuff(EffectObject buffVFX, EffectObject groundVFX, float duration, float asBuff,
                               Fighter parentTarget)
    : ShownBuff(std::move(buffVFX), std::move(parentTarget), {.AtChest = true}), GroundVFX(std::move(groundVFX)) {
    ExpireIn(duration);
    BonusAttackSpeed = asBuff;
    GroundVFX.MoveTo(Wearer->Position()).Show();
}

// ShownBuff moves only the visual at the chest; the second one, at the feet, has to be moved and
// faded separately.
void DemonSpeedBuff::Update() {
    ShownBuff::Update();
    GroundVFX.MoveTo(Wearer->Position());
}

void DemonSpeedBuff::OnRemove() {
    ShownBuff::OnRemove();
    GroundVFX.FadeOut(2);
}

// The empty place means the defaults: the visual stands at the feet and takes 2 seconds to fade.
EnrageBuff::EnrageBuff(float duration, EffectObject enrageVFX, Fighter target, float damageReceivedAmp,
                       float damageDeliveredAmp)
    : ShownBuff(std::move(enrageVFX), std::move(target), {}),
      DamageReceivedAmp(damageReceivedAmp),
      DamageDeliveredAmp(damageDeliveredAmp) {
    ExpireIn(duration);
}

int EnrageBuff::OnBeforeDeliverDamage(int damage, bool, CharacterBehaviour*, bool) {
    return Amplified(damage, DamageDeliveredAmp);
}

int EnrageBuff::OnBeforeReceiveDamage(int damage, bool, CharacterBehaviour&, bool) {
    return Amplified(damage, DamageReceivedAmp);
}

// Nothing is shown or timed yet; both wait for OnBeforeDeath. ShownBuff would show the visual on
// construction.
UndyingRageBuff::UndyingRageBuff(EffectObject rageVFX, float duration, Fighter attachedChar)
    : RageVFX(std::move(rageVFX)), Duration(duration), AttachedChar(std::move(attachedChar)) {}

bool UndyingRageBuff::OnBeforeDeath() {
    // Only the first lethal hit starts the clock. With a Duration of 5, one at second 10 and
    // another at 12 still end the rage at 15.
    if (!Activated) {
        Activated = true;
        ExpireIn(Duration);
        RageVFX.MoveTo(AttachedChar->Position()).Show();
    }
    // Done at each lethal hit, not just the first, so that the bearer stands at 1 health whenever
    // death is refused.
    AttachedChar->Health = 1;
    AttachedChar->RefreshHealthBar();
    return false;
}

void UndyingRageBuff::Update() {
    if (Activated) RageVFX.MoveTo(AttachedChar->Position());
}

}  // namespace tavo
