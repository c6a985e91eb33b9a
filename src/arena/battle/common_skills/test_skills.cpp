/*
 * Three simple skills with fixed numbers: one that damages and stuns, one that heals and one that
 * buffs allies. The two active ones share ActiveTestSkill, which remembers the chosen target,
 * starts the casting animation and loads the visual. Their Cast shows that visual at once and
 * schedules the hit or the healing for half a second later.
 */
#include "arena/battle/common_skills/test_skills.h"

#include <algorithm>
#include <array>

#include "arena/battle/effects/afflictions.h"
#include "arena/battle/skill_engine/add_effect.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "engine/core/numbers.h"

namespace tavo {
namespace {

struct TestStunAffliction final : StunAffliction {
    // The 2 is fixed here so that AddEffect can be given the type and the target alone.
    TestStunAffliction() : StunAffliction(2) {}
};

class ActiveTestSkill : public ArenaSkill {
public:
    void SkillSelected(CharacterBehaviour* target) override {
        Target = target;
        SManager->SetSpellAnimation(Animation::CastSpell1, 1);
    }

protected:
    ActiveTestSkill(const SkillSetup& setup, int tags, float cooldown, Vfx effect)
        : ArenaSkill(setup, tags), Visual(LoadEffect(effect)) {
        // Each entry of the cooldown's row gets the same number, so the cooldown does not depend
        // on the skill's level.
        std::ranges::fill(Tables.Durations[SkillCoolDown.Index], cooldown);
    }

    int PlusIntellect(int amount) const {
        // The attributes are asked for at each call, so current bonuses count. With 20 Intellect,
        // 5 becomes 25; a sum too large for an int stops at the limit instead of wrapping round.
        return SaturatingAdd(amount, Caster().GetUpdatedCharacterAttributes().Intellect);
    }

    Fighter Target;
    EffectObject Visual;
};

struct TestDamageSkill final : ActiveTestSkill {
    static constexpr int SkillID = -555;
    static constexpr std::array LevelDamage{5, 7, 9};

    explicit TestDamageSkill(const SkillSetup& setup)
        : ActiveTestSkill(setup, Melee | Damage | Active, 8, Vfx::TestDamage) {}

    void Cast() override {
        ArenaSkill::Cast();
        const Fighter foe = Foe();
        // The base class's Cast has already run by now, so without a foe only the visual, the hit
        // and the stun are left out.
        if (!foe) return;
        Visual.MoveTo(foe->Position()).Show().HideAfter(5.8f);
        // The hit is built now and captured by value, so its damage is settled at the cast even if
        // Intellect changes before it lands. The foe is likewise the one found now.
        After(0.5f, [hit = Hit{PlusIntellect(LevelDamage[0]), kSpell, true, Caster()}, foe] {
            hit.Land(foe);
            AddEffect<TestStunAffliction>(*foe);
        });
    }
};

struct TestHealSkill final : ActiveTestSkill {
    static constexpr int SkillID = -556;
    static constexpr int HealAmount = 5;

    explicit TestHealSkill(const SkillSetup& setup)
        : ActiveTestSkill(setup, Heal | Active | OtherTarget, 5, Vfx::TestHeal) {}

    int GetDamageOrHealValue() override { return PlusIntellect(HealAmount); }

    void Cast() override {
        ArenaSkill::Cast();
        Visual.MoveTo(Target->Position() + kUp).Show().HideAfter(4.8f);
        // The target is copied into the callback because the member may be set to someone else by
        // another selection within the half second.
        After(0.5f, [heal = Healing{GetDamageOrHealValue(), true, Caster()}, target = Target] { heal.Land(target); });
    }
};

struct TestPassiveSkill final : ArenaSkill {
    static constexpr int SkillID = -557;

    explicit TestPassiveSkill(const SkillSetup& setup) : ArenaSkill(setup, Passive) {}

    void Cast() override {
        // All allies share this one object, so changing it later through one of them would change
        // it for the others too.
        const auto buff = std::make_shared<ArenaBuff>();
        buff->BonusArmor = buff->BonusMagicResistance = 10;
        buff->BonusStrength = buff->BonusIntellect = buff->BonusDexterity = buff->BonusVitality = 10;
        buff->BonusWeaponDamage = 1000;
        for (const Fighter& ally : Allies()) ally->SkillMan->ActiveBuffs.push_back(buff);
        Visual.AttachTo(Caster().Object()).MoveTo(Caster().Position() + 0.01f * kUp).Show();
    }

    EffectObject Visual = LoadEffect(Vfx::TestPassive);
};

}  // namespace

void RegisterTestSkills(SkillRegistry& registry) {
    registry.Add<TestDamageSkill, TestHealSkill, TestPassiveSkill>();
}

}  // namespace tavo
