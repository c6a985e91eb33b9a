/*
 * Defines the seven guardian skills, 801 to 807, and enters them in the registry. The first three
 * build on LinkSpell, which ties a bearer to a receiver; the others are a shield bash, a slam
 * around the caster, a passive rage and an armour buff. CanBeCast decides whether a skill may
 * start, and Release chooses its targets anew, since health and positions can change in between.
 * Amounts, durations and radii come from the skill's level.
 */
#include <algorithm>

#include "arena/battle/effects/afflictions.h"
#include "arena/battle/effects/damage_links.h"
#include "arena/battle/effects/stat_buffs.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/spells.h"
#include "arena/skills/patterns/strikes.h"

namespace tavo {
namespace {

/// The level's base value is the percentage that a link passes on; no attribute adds to it.
struct LinkSpell : Spell {
    static constexpr DurationRow ChainDuration{1};

    // Each skill adds its own target tag to the common ones, and may give a label for the duration
    // line.
    LinkSpell(const SkillSetup& setup, int tags, std::string_view durationLabel = "Chain's Duration")
        : Spell(setup, Ranged | Buff | Active | tags, Vfx::FocusCasting), DurationLabel(durationLabel) {}

    template <class Kind>
    void Link(const EffectObject& visual, const Fighter& bearer, const Fighter& receiver) const {
        // The effect is placed on the bearer, which is dereferenced here, so callers must make
        // sure that it is not null.
        AddEffect<Kind>(*bearer, visual, bearer, receiver, AtLevel(SkillLevelBaseValues), AtLevel(ChainDuration));
    }

    /// The living allies other than the caster, the one with the least health first.
    Team Wards() const {
        const auto health = [](const Fighter& ward) { return ward->Health; };
        Team wards;
        for (const Fighter& ally : Living(Allies())) {
            // The caster is told apart by address. Each ally goes in behind those with equal or
            // less health, so the list stays sorted and ties keep their order: 40, 70, 40 becomes
            // 40, 40, 70 with the first 40 in front.
            if (ally != &Caster()) wards.insert(std::ranges::upper_bound(wards, ally->Health, {}, health), ally);
        }
        return wards;
    }

    // Goes by health points, not by the share that is left, and skips the unhurt: between a ward
    // with 30 of 30 and one with 50 of 80 it picks the second. Null when nobody is hurt.
    Fighter WeakestHurtWard() const {
        const Team wards = Wards();
        const auto hurt = std::ranges::find_if(wards, [](const Fighter& ward) { return ward->IsHurt(); });
        return hurt == wards.end() ? nullptr : *hurt;
    }

    void DescribeValues(SkillDescription& text) override {
        text.Percentages("Damage Mitagation", Tables.Levels(SkillLevelBaseValues)).Line(DurationLabel, ChainDuration);
    }

    // Only a view, so the label must outlive the skill; the string literals used here do.
    std::string_view DurationLabel;
};

struct GuardianSkill1 final : LinkSpell {
    static constexpr int SkillID = 801;
    explicit GuardianSkill1(const SkillSetup& setup) : LinkSpell(setup, OtherTarget) {}

    bool CanBeCast() override { return WeakestHurtWard() != nullptr; }

    void Release() override {
        ShowCasting(2);
        // Looked up again, because the ward that allowed the cast may have been healed or have
        // died since. With none left, no link is made.
        Target = WeakestHurtWard();
        if (Target) Link<ChainOfTrust>(ChainLinkVFX, Target, Caster());
    }

    EffectObject ChainLinkVFX = LoadEffect(Vfx::ChainOfTrust);
};

struct GuardianSkill2 final : LinkSpell {
    static constexpr int SkillID = 802;
    explicit GuardianSkill2(const SkillSetup& setup) : LinkSpell(setup, OtherTarget, "Chains' Duration") {}

    bool CanBeCast() override { return WeakestHurtWard() != nullptr; }

    void Release() override {
        ShowCasting(2);
        // One hurt ward is enough to allow the cast, but then the living wards are all linked,
        // hurt or not, the weakest first. The caster is the receiver of each link.
        for (const Fighter& ward : Wards()) Link<ChainOfTrust>(FirstFree(ChainLinkVFXPool), ward, Caster());
    }

    EffectPool ChainLinkVFXPool = LoadEffects(Vfx::ChainOfTrust, 2);
};

/// Passes the caster's pain to the farthest foe.
struct GuardianSkill3 final : LinkSpell {
    static constexpr int SkillID = 803;
    explicit GuardianSkill3(const SkillSetup& setup) : LinkSpell(setup, SelfTarget) {}

    bool CanBeCast() override { return Caster().IsHurt(); }

    void Release() override {
        ShowCasting(2);
        const Team foes = Living(Foes());
        // max_element returns the end of an empty list, which must not be dereferenced. The
        // casting effect has been shown by then.
        if (foes.empty()) return;
        const CharacterBehaviour& caster = Caster();
        // Of several equally far foes the first in the list is taken: with distances 3, 9 and 9,
        // the second foe.
        Target = *std::ranges::max_element(foes, {}, [&](const Fighter& foe) { return caster.DistanceTo(*foe); });
        // The roles are turned round compared with the chains of trust: here the caster bears the
        // link and the foe receives.
        Link<ChainOfPain>(ChainLinkVFX, Caster(), Target);
    }

    EffectObject ChainLinkVFX = LoadEffect(Vfx::ChainOfPain);
};

struct GuardianSkill4 final : AfflictingStrike {
    static constexpr int SkillID = 804;
    static constexpr DurationRow StunDuration{1};

    explicit GuardianSkill4(const SkillSetup& setup)
        : AfflictingStrike(setup, {Animation::WeaponSkill6}, Requirement::Shield, {Vfx::HeavyImpact, 2, 0.2f}) {}

    // Supplies only the stun; the blow itself is left to the strike pattern.
    void Afflict(const CharacterBehaviour& foe) const override {
        AddEffect<ShieldBashAffliction>(foe, AtLevel(StunDuration));
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line(StunDescriptor, StunDuration);
    }
};

/// A thunder slam on every foe around the caster.
struct GuardianSkill5 final : ClassSkill {
    static constexpr int SkillID = 805;
    static constexpr SkillSetting<ModifierRow> Range{{1}, 4};

    explicit GuardianSkill5(const SkillSetup& setup) : ClassSkill(setup, kMeleeDamage | AoE, {Animation::CastSpell3}) {}

    void Release() override {
        ShowAt(Spot::Feet, ThunderSlamVFX).HideAfter(4.8f);
        // One value is worked out and lands on the whole group within the level's radius.
        ValueAs(kMagicBlow).Land(FoesAround(AtLevel(Range)));
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line("Radius", Range);
    }

    EffectObject ThunderSlamVFX = LoadEffect(Vfx::ThunderSlam);
};

struct GuardianSkill6 final : PassiveClassSkill {
    static constexpr int SkillID = 806;
    static constexpr DurationRow UndyingRageDuration{0};

    explicit GuardianSkill6(const SkillSetup& setup) : PassiveClassSkill(setup) {}

    // The caster is both the one who gets the buff and the one named as its source.
    void Release() override { AddEffect<UndyingRageBuff>(Caster(), RageVFX, AtLevel(UndyingRageDuration), Caster()); }
    void DescribeValues(SkillDescription& text) override { text.Line("Undying Rage Duration", UndyingRageDuration); }

    EffectObject RageVFX = LoadEffect(Vfx::UndyingRage);
};

/// Armour for a caster with a shield whom a foe, living or not, has as its target.
struct GuardianSkill7 final : ClassSkill {
    static constexpr int SkillID = 807;
    static constexpr DurationRow BuffDuration{1};
    static constexpr BaseValueRow ArmorBonus{1};
    static constexpr BaseValueRow MRBonus{2};

    explicit GuardianSkill7(const SkillSetup& setup)
        : ClassSkill(setup, Buff | Active, {Animation::CastSpell2}, Requirement::Shield) {}

    bool CanBeCast() override {
        const CharacterBehaviour* caster = &Caster();
        // Compares addresses, so it matters that a foe targets this very caster. The base class's
        // conditions are asked for explicitly, as this override replaces them.
        return std::ranges::any_of(Foes(), [=](const Fighter& foe) { return foe->EnemyTarget == caster; }) &&
               ClassSkill::CanBeCast();
    }

    void Release() override {
        // Both bonuses are of the same type, so swapping them would compile without notice: armour
        // goes first, magic resistance second.
        AddEffect<ArmorUpBuff>(Caster(), BuffVFX, AtLevel(BuffDuration), Caster(), AtLevel(ArmorBonus),
                               AtLevel(MRBonus));
    }

    // Builds the whole text itself, cooldown line included, instead of adding lines in
    // DescribeValues. The level is ignored, so the text is the same for a learned and an unlearned
    // skill.
    std::string GetSkillValuesDescription(int) override {
        return Description()
            .Line("Bonus Armor", ArmorBonus)
            .Line("Bonus Magic Resistance", MRBonus)
            .Line(BuffDurationDescriptor, BuffDuration)
            .Cooldown(SkillCoolDown)
            .Text();
    }

    EffectObject BuffVFX = LoadEffect(Vfx::ArmorUp);
};

}  // namespace

// A skill type missing from this list could not be built through the registry, since the types are
// not visible outside this file.
void RegisterGuardianSkills(SkillRegistry& registry) {
    registry.Add<GuardianSkill1, GuardianSkill2, GuardianSkill3, GuardianSkill4, GuardianSkill5, GuardianSkill6,
                 GuardianSkill7>();
}

}  // namespace tavo
