/*
 * Defines seven melee and self-buff skills and registers them. The strikes hand animation, weapon
 * requirement and impact visual to a base pattern, then fill in the steps that differ: BeginCast
 * times the slash, Strike picks who is hit, Afflict adds a lasting effect to a foe. The two Enrage
 * skills take another path and put a buff on the caster in Release.
 */
#include "arena/battle/effects/afflictions.h"
#include "arena/battle/effects/stat_buffs.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/strikes.h"
#include "engine/core/log.h"

namespace tavo {
namespace {

struct WarriorSkill1 final : SlashingStrike {
    static constexpr int SkillID = 701;
    explicit WarriorSkill1(const SkillSetup& setup)
        : SlashingStrike(setup, {}, Requirement::MeleeWeapon, Vfx::WarriorSlash) {}

    // The constructor passes an empty animation, because the choice depends on the weapons the
    // caster holds. The speed of 1.5 is the same for both.
    CastAnimation ChooseAnimation() const override {
        const bool single = Caster().Weapons().Layout() == WeaponLayout::Single;
        return {single ? Animation::WeaponSkill3 : Animation::WeaponSkill2, 1.5f};
    }

    void BeginCast() override { SlashAfter(0.3f); }
};

struct WarriorSkill2 final : HeavySwing {
    static constexpr int SkillID = 702;
    explicit WarriorSkill2(const SkillSetup& setup) : HeavySwing(setup, Vfx::CrushingBlow, Vfx::RendingBlow) {}
};

/// Cleaves every foe that is a little further than near, or closer.
struct WarriorSkill3 final : SlashingStrike {
    static constexpr int SkillID = 703;
    static constexpr SkillSetting<ModifierRow> ExtraDistance{{1}, 0.2f};

    explicit WarriorSkill3(const SkillSetup& setup)
        : SlashingStrike(setup, {Animation::WeaponSkill4, 1.2f}, Requirement::TwoHandedWeapon, Vfx::Cleave) {}

    void BeginCast() override { SlashAfter(0.1f); }

    void Strike() override {
        // Taken once before the loop, so the foes in reach are struck with the same hit.
        const Hit hit = ValueAs(kCleave);
        for (const Fighter& foe : Foes()) {
            // The bound is exclusive and varies with the skill level. With a SafeDistance of 2 and
            // an extra of 0.5, a foe at 2.4 is struck and one at 2.5 is not.
            if (Caster().DistanceTo(*foe) < Caster().SafeDistance + AtLevel(ExtraDistance)) hit.Land(foe);
        }
    }
};

struct WarriorSkill4 final : AfflictingStrike {
    static constexpr int SkillID = 704;
    static constexpr BaseValueRow ArmorReduction{1};
    static constexpr DurationRow SunderDuration{1};

    explicit WarriorSkill4(const SkillSetup& setup)
        : AfflictingStrike(setup, {Animation::WeaponSkill2, 1.5f}, Requirement::MeleeWeapon,
                           {Vfx::ShatterImpact, 3, 0.5f}) {}

    void Afflict(const CharacterBehaviour& foe) const override {
        AddEffect<SunderArmorAffliction>(foe, AtLevel(SunderDuration), AtLevel(ArmorReduction));
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line("Armor Reduction", ArmorReduction).Line("Armor Reduction Duration", SunderDuration);
    }
};

struct WarriorSkill5 final : AfflictingStrike {
    static constexpr int SkillID = 705;
    static constexpr DurationRow SilenceDuration{1};

    explicit WarriorSkill5(const SkillSetup& setup)
        : AfflictingStrike(setup, {Animation::WeaponSkill1, 1.5f}, Requirement::MeleeWeapon,
                           {Vfx::SilenceImpact, 3, 0.5f}) {}

    void Afflict(const CharacterBehaviour& foe) const override {
        AddEffect<SilenceHitAffliction>(foe, AtLevel(SilenceDuration));
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line("Silence Duration", SilenceDuration);
    }
};

// Base of two skills that differ in their visual and in one label. It works on the caster, so
// Release has no target to check.
struct Enrage : ClassSkill {
    static constexpr DurationRow EnrageDuration{1};
    static constexpr ModifierRow DamageDeliveredAmp{1};
    static constexpr ModifierRow DamageReceivedAmp{2};

    Enrage(const SkillSetup& setup, Vfx rage, std::string_view deliveredLabel)
        : ClassSkill(setup, Buff | Active, {Animation::CastSpell2}),
          EnrageVFX(LoadEffect(rage)),
          DeliveredLabel(deliveredLabel) {}

    void Release() override {
        // The received modifier goes in before the delivered one. Both come from a ModifierRow, so
        // swapping them would compile unnoticed and exchange the buff's gain and its cost.
        AddEffect<EnrageBuff>(Caster(), AtLevel(EnrageDuration), EnrageVFX, Caster(), AtLevel(DamageReceivedAmp),
                              AtLevel(DamageDeliveredAmp));
    }

    // Leaves out the base lines, as the skill deals no damage itself and its three rows say
    // everything.
    void DescribeValues(SkillDescription& text) override {
        text.Line(DeliveredLabel, DamageDeliveredAmp)
            .Line("Extra Damage Received", DamageReceivedAmp)
            .Line("Enrage Duration", EnrageDuration);
    }

    EffectObject EnrageVFX;
    // Only a view, so the text must outlive the skill. Both subclasses pass string literals, which
    // last for the whole run.
    std::string_view DeliveredLabel;
};

struct WarriorSkill6 final : Enrage {
    static constexpr int SkillID = 706;
    explicit WarriorSkill6(const SkillSetup& setup) : Enrage(setup, Vfx::Enrage, "Bonus Damage Inflicted") {}

    void EndCast() override {
        Log::Info("WarriorSkill6::EndCast");
        // The log line is all this override adds; without this call the base would miss the end of
        // the cast.
        Enrage::EndCast();
    }
};

struct WarriorSkill7 final : Enrage {
    static constexpr int SkillID = 707;
    explicit WarriorSkill7(const SkillSetup& setup) : Enrage(setup, Vfx::Berserk, "Extra Damage Inflicted") {}
};

}  // namespace

void RegisterWarriorSkills(SkillRegistry& registry) {
    registry
        .Add<WarriorSkill1, WarriorSkill2, WarriorSkill3, WarriorSkill4, WarriorSkill5, WarriorSkill6, WarriorSkill7>();
}

}  // namespace tavo
