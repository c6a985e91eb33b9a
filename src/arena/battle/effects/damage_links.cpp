/*
 * Moves part of a hit from a link's bearer to a second fighter, and draws a chain between them
 * meanwhile. The share is dealt through the second fighter's ReceiveDamage as a hit of its own,
 * and the bearer's hit goes on with the rest. The two kinds differ in whether the percentage is
 * capped and whether a passed melee hit still counts as melee.
 */
#include "arena/battle/effects/damage_links.h"

#include <algorithm>
#include <typeinfo>

#include "arena/battle/effects/chain_visual.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/skill_manager.h"
#include "engine/core/numbers.h"

namespace tavo {

DamageLink::DamageLink(const EffectObject& chainVFX, Fighter parentTarget, Fighter sourceTarget, int damageAbsorption,
                       float duration, bool passesMelee)
    : ParentTarget(std::move(parentTarget)),
      SourceTarget(std::move(sourceTarget)),
      DamageAbsoprtion(damageAbsorption),
      passesMelee_(passesMelee) {
    GeneratedFromSkillId = 801;
    ExpireIn(duration);
    // Without an effect object the link still passes damage; chain_ stays null, which Update and
    // OnRemove check for.
    if (!chainVFX.Get()) return;
    chain_ = chainVFX.Get()->GetOrAdd<ChainVisual>();
    chain_->ExpandAnim(ParentTarget, SourceTarget);
}

bool DamageLink::IsBlocked() const {
    // typeid gives the concrete class, so a ChainOfPain on the receiver blocks another ChainOfPain
    // but not a ChainOfTrust.
    const auto isSameKind = [&kind = typeid(*this)](const std::shared_ptr<ArenaBuff>& buff) {
        const ArenaBuff& other = *buff;
        return typeid(other) == kind;
    };
    return passing_ || SourceTarget->Dead || std::ranges::any_of(SourceTarget->SkillMan->ActiveBuffs, isSameKind);
}

int DamageLink::OnBeforeReceiveDamage(int damage, bool magicDmg, CharacterBehaviour& source, bool melee) {
    if (IsBlocked()) return damage;
    // At 30 per cent, a hit of 50 passes on 15 and leaves 35. A hit of 2 at 10 per cent would
    // round to nothing, so 1 is passed instead.
    int share = ToInt32(static_cast<float>(damage) * static_cast<float>(DamageAbsoprtion) / 100);
    if (share == 0) share = 1;

    // Must be set before the call: if the share comes back round to this link before ReceiveDamage
    // returns, IsBlocked lets it through undivided.
    passing_ = true;
    SourceTarget->ReceiveDamage(share, magicDmg, SourceTarget->UsersChar, source, melee && passesMelee_);
    passing_ = false;
    return SaturatingSubtract(damage, share);
}

void DamageLink::Update() {
    if (chain_) chain_->Follow(ParentTarget, SourceTarget);
}

void DamageLink::OnRemove() {
    if (chain_) chain_->RemoveAnim(ParentTarget, SourceTarget);
}

// Above 100 per cent the share would exceed the hit and leave a negative remainder, hence the cap.
ChainOfTrust::ChainOfTrust(const EffectObject& chainVFX, Fighter parentTarget, Fighter sourceTarget,
                           int damageAbsorption, float duration)
    : DamageLink(chainVFX, std::move(parentTarget), std::move(sourceTarget), std::min(damageAbsorption, 100), duration,
                 true) {}

// The share never arrives as melee, so a FireShieldBuff on the foe doesn't answer it.
ChainOfPain::ChainOfPain(const EffectObject& chainVFX, Fighter parentTarget, Fighter sourceTarget, int damageAbsorption,
                         float duration)
    : DamageLink(chainVFX, std::move(parentTarget), std::move(sourceTarget), damageAbsorption, duration, false) {}

}  // namespace tavo
