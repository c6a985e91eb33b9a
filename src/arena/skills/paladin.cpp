/*
 * Defines and registers the paladin's seven skills: a weapon swing, two holy blows, a burst, a
 * heal and two passive team auras. The active ones take their timing from the shared patterns,
 * while HolyBlow schedules its own delayed hit. Both auras go through Aura::Bestow, which fills in
 * the values they have in common and adds one buff to each ally.
 */
#include "arena/battle/effects/stat_buffs.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/areas.h"
#include "arena/skills/patterns/spells.h"
#include "arena/skills/patterns/strikes.h"

namespace tavo {
namespace {

struct PaladinSkill1 final : HeavySwing {
    static constexpr int SkillID = 901;
    // The first visual is for a two-handed weapon, the second for other weapons.
    explicit PaladinSkill1(const SkillSetup& setup) : HeavySwing(setup, Vfx::CrusaderBlow, Vfx::CrusaderSlash) {}
};

/// Comes down on the current foe from a little to the side.
struct HolyBlow : Spell {
    static constexpr float kSlantDegrees = 30;

    HolyBlow(const SkillSetup& setup, Vfx blow, DamageKind kind)
        : Spell(setup, kRangedDamage, Vfx::HolyCasting), SpellVFX(LoadEffect(blow)), Kind(kind) {}

    void Release() override {
        // The casting glow comes before the check for a foe, so it shows even when there is nobody
        // to strike.
        ShowCasting(2);
        if (!Foe()) return;
        // Turns the caster's heading by 30 degrees about the up axis: a caster at 90 degrees gives
        // an effect at 120.
        const Quaternion slant = FromEuler(Caster().Object().EulerAngles() + kSlantDegrees * kUp);
        SpellVFX.MoveTo(Foe()->Position()).Turn(slant).Show().HideAfter(3);
        // Hit and foe are captured by value at release. A change of target or attributes during
        // the delay therefore alters neither the damage nor who takes it.
        After(kLandingDelay, [hit = ValueAs(Kind), foe = Foe()] { hit.Land(foe); });
    }

    EffectObject SpellVFX;
    DamageKind Kind;
};

struct PaladinSkill2 final : HolyBlow {
    static constexpr int SkillID = 902;
    explicit PaladinSkill2(const SkillSetup& setup) : HolyBlow(setup, Vfx::HolyStrike, kMagicBlow) {}
};

struct PaladinSkill3 final : Nova {
    static constexpr int SkillID = 903;
    explicit PaladinSkill3(const SkillSetup& setup)
        : Nova(setup, kMeleeDamage | AoE, {Animation::CastSpell3}, Vfx::HolyBurst) {}

    // Shows the burst during the cast instead of at release, so the inherited Release only has to
    // hide it. A cast dropped before its release takes the visual back through DropCast.
    void BeginCast() override { WindUp(Spot::Feet, ExplosionVFX, 0.2f); }
};

struct PaladinSkill4 final : HolyBlow {
    static constexpr int SkillID = 904;
    explicit PaladinSkill4(const SkillSetup& setup) : HolyBlow(setup, Vfx::HolyLance, kSpell) {}
};

struct PaladinSkill5 final : HealingSpell {
    static constexpr int SkillID = 905;
    explicit PaladinSkill5(const SkillSetup& setup)
        : HealingSpell(setup, kAllyHeal | SelfTarget, Vfx::HolyCasting, Vfx::HolyHeal) {}
};

/// Strengthens the whole team for as long as the caster lives.
struct Aura : PassiveClassSkill {
    static constexpr BaseValueRow BonusArmor{1};
    static constexpr BaseValueRow BonusMR{2};

    Aura(const SkillSetup& setup, Vfx glow) : PassiveClassSkill(setup), AuraVFX(LoadEffect(glow)) {}

    /// Gives every ally, the caster included, an aura of `bonuses` with its armour and magic resistance set to this
    /// skill's level values.
    void Bestow(KeshServer::UpdatedCharacterAttributes bonuses) const {
        // `bonuses` is a copy, and these two fields are overwritten whatever the caller put there.
        // The others pass through unchanged.
        bonuses.Armor = AtLevel(BonusArmor);
        bonuses.MagicResistance = AtLevel(BonusMR);
        for (const Fighter& ally : Allies()) {
            // Only the caster's own buff carries the glow. The other allies get an empty visual,
            // so a team of five shows one aura instead of five.
            const EffectObject glow = ally == &Caster() ? AuraVFX : EffectObject();
            AddEffect<AuraOfHeavensBuff>(*ally, glow, Caster(), *ally->SkillMan, bonuses);
        }
    }

    EffectObject AuraVFX;
};

struct PaladinSkill6 final : Aura {
    static constexpr int SkillID = 906;
    explicit PaladinSkill6(const SkillSetup& setup) : Aura(setup, Vfx::DevotionAura) {}

    void Release() override { Bestow({}); }

    void DescribeValues(SkillDescription& text) override {
        text.Line("Bonus Armor", BonusArmor).Line("Bonus Magic Resistance", BonusMR);
    }
};

struct PaladinSkill7 final : Aura {
    static constexpr int SkillID = 907;
    static constexpr BaseValueRow BonusSTR{3};
    static constexpr BaseValueRow BonusDEX{4};
    static constexpr BaseValueRow BonusINT{5};
    static constexpr BaseValueRow BonusVIT{6};

    explicit PaladinSkill7(const SkillSetup& setup) : Aura(setup, Vfx::HeavensAura) {}

    void Release() override {
        // Designated initializers must keep the order in which the struct declares its fields.
        // Armour and magic resistance are left out because Bestow sets them.
        Bestow({.Strength = AtLevel(BonusSTR),
                .Dexterity = AtLevel(BonusDEX),
                .Intellect = AtLevel(BonusINT),
                .Vitality = AtLevel(BonusVIT)});
    }

    void DescribeValues(SkillDescription& text) override {
        text.Line("Bonus Strength", BonusSTR)
            .Line("Bonus Dexterity", BonusDEX)
            .Line("Bonus Bonus Intellect", BonusINT)
            .Line("Bonus Bonus Vitality", BonusVIT);
    }
};

}  // namespace

void RegisterPaladinSkills(SkillRegistry& registry) {
    registry
        .Add<PaladinSkill1, PaladinSkill2, PaladinSkill3, PaladinSkill4, PaladinSkill5, PaladinSkill6, PaladinSkill7>();
}

}  // namespace tavo
