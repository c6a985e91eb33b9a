/*
 * Defines the seven assassin skills, 401 to 407, and enters them in the registry. They differ in
 * the hooks they override: SkillSelected or BeginCast starts a wind-up, Strike or Release brings
 * the effect, and DescribeValues lists the numbers for the player. Values that depend on the
 * skill's level are read through AtLevel when the effect is made. Skills 2 and 7 share a base that
 * requires two weapons, and skill 3 spreads its work over two moments, with the caster out of
 * sight between them.
 */
#include "arena/battle/effects/afflictions.h"
#include "arena/battle/effects/stat_buffs.h"
#include "arena/battle/effects/weapon_buffs.h"
#include "arena/battle/flow/battle_manager.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/strikes.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/scenes.h"

namespace tavo {
namespace {

constexpr CastAnimation kTwinBlades{Animation::WeaponSkill2, 1.3f};
constexpr float kAssassinWindUp = 0.2f;

struct AssassinSkill1 final : SlashingStrike {
    static constexpr int SkillID = 401;
    // The animation is left empty here because ChooseAnimation picks it from the weapons in hand.
    explicit AssassinSkill1(const SkillSetup& setup)
        : SlashingStrike(setup, {}, Requirement::OneHandedWeapon, Vfx::AssassinSlash) {}

    CastAnimation ChooseAnimation() const override {
        return Caster().Weapons().HasOneHandedOffHand() ? kTwinBlades : CastAnimation{Animation::WeaponSkill3, 1.5f};
    }

    void BeginCast() override { SlashAfter(kAssassinWindUp); }
};

// Base of the skills that need a weapon in each hand. The blow is timed from the moment of
// selection, after the base class has done its own part.
struct TwinBladeStrike : SlashingStrike {
    TwinBladeStrike(const SkillSetup& setup, Vfx slash)
        : SlashingStrike(setup, kTwinBlades, Requirement::DualWield, slash) {}

    void SkillSelected(CharacterBehaviour* target) override {
        SlashingStrike::SkillSelected(target);
        SlashAfter(kAssassinWindUp);
    }
};

/// Two strikes in one cast, each with its own animation.
struct AssassinSkill2 final : TwinBladeStrike {
    static constexpr int SkillID = 402;
    explicit AssassinSkill2(const SkillSetup& setup) : TwinBladeStrike(setup, Vfx::TwinSlash) {}

    // Runs twice in a full cast. The first run asks for the follow-up and notes the answer in
    // PhaseTwo, then strikes; the second finds PhaseTwo set and only strikes. A caster who is dead
    // at the first strike neither strikes nor follows up.
    void Strike() override {
        if (!PhaseTwo) {
            if (Caster().Dead) return;
            PhaseTwo = FollowUp({Animation::WeaponSkill3, 1.3f});
        }
        TwinBladeStrike::Strike();
    }

    void DropCast() override {
        TwinBladeStrike::DropCast();
        // Without this reset the next cast would take its first strike for the second and ask for
        // no follow-up.
        PhaseTwo = false;
    }

    bool PhaseTwo = false;
};

/// Vanishes into the ground for a moment, and comes back healed behind its team's starting line.
struct AssassinSkill3 final : ClassSkill {
    static constexpr int SkillID = 403;
    static constexpr float kHidingDepth = 20;

    explicit AssassinSkill3(const SkillSetup& setup)
        : ClassSkill(setup, Ranged | Heal | Active | SelfTarget, {Animation::CastSpell3}) {
        // Without SManager there is no position to start from, and TargetPos keeps its zero
        // default.
        if (!SManager) return;
        const BattleManager* battle = FindComponent<BattleManager>();
        const float setBack = battle ? battle->GetMaxDistanceFromSpawn() : 0;
        // Fixed when the skill is made, from where the character stands and faces at that moment;
        // later movement doesn't change it. Facing along +z at z = 10 with a set-back of 4 gives z
        // = 6. With no battle found the set-back is 0 and the point is the position itself.
        TargetPos = SManager->Object().Position() - setBack * SManager->Object().Forward();
    }

    // Exactly half is enough: 50 of 100 health passes, 51 does not.
    bool CanBeCast() override { return Caster().HealthFraction() <= 0.5f; }

    void SkillSelected(CharacterBehaviour* target) override {
        ClassSkill::SkillSelected(target);
        WindUp(Spot::Feet, SmokeDisappearVFX, kAssassinWindUp);
    }

    void Release() override {
        // Falls back to the raw point when no navigation point lies within reach.
        const Vector3 exit = NearestNavigationPoint(TargetPos, kHidingDepth).value_or(TargetPos);
        SManager->SetAnimatorSpeed(0);
        // Switched off before the body is lowered, since the hiding place is 20 units below where
        // the caster stood. Reappear switches it on again only once the body is at the exit.
        Caster().NavAgent->SetEnabled(false);
        Caster().Object().SetPosition(Caster().Position() - kHidingDepth * kUp);
        SmokeDisappearVFX.HideAfter(2.5f);
        SmokeReAppearVFX.MoveTo(exit).Show().HideAfter(2.5f);
        // The exit and the healing are worked out now and handed over, so Reappear doesn't compute
        // them again half a second later.
        After(0.5f, WeakBind(this, &AssassinSkill3::Reappear, exit, ValueAsHealing()));
    }

    // Undoes what Release did. Animator speed and position are restored even for a caster who died
    // meanwhile, so that the body is not left frozen below the ground; the agent and the healing
    // are for the living only.
    void Reappear(Vector3 exit, const Healing& heal) const {
        SManager->SetAnimatorSpeed(1);
        Caster().Object().SetPosition(exit);
        if (Caster().Dead) return;
        Caster().NavAgent->SetEnabled(true);
        Caster().NavAgent->Warp(exit);
        // The source is also the target: the caster heals itself.
        heal.Land(heal.Source);
    }

    Vector3 TargetPos{0};
    EffectObject SmokeDisappearVFX = LoadEffect(Vfx::VanishSmoke);
    EffectObject SmokeReAppearVFX = LoadEffect(Vfx::ReappearSmoke);
};

/// A smoke bomb that stuns the current foe and deals no damage.
struct AssassinSkill4 final : ClassSkill {
    static constexpr int SkillID = 404;
    static constexpr DurationRow StunDuration{1};

    explicit AssassinSkill4(const SkillSetup& setup) : ClassSkill(setup, kMeleeDamage, {Animation::CastSpell3}) {}

    void SkillSelected(CharacterBehaviour* target) override {
        ClassSkill::SkillSelected(target);
        WindUp(Spot::FoeFeet, SmokePoisonVFX, kAssassinWindUp);
    }

    void Release() override {
        // The foe may be gone by the time of release. The stun is then left out, but the smoke is
        // still hidden below.
        if (Foe()) AddEffect<PoisonBombAffliction>(*Foe(), AtLevel(StunDuration));
        SmokePoisonVFX.HideAfter(2.5f);
    }

    // Leaves out the base class's lines, as the stun's duration is the one number this skill has
    // to tell.
    void DescribeValues(SkillDescription& text) override { text.Line(StunDescriptor, StunDuration); }

    EffectObject SmokePoisonVFX = LoadEffect(Vfx::PoisonBomb);
};

/// Poisons the caster's weapons.
struct AssassinSkill5 final : ClassSkill {
    static constexpr int SkillID = 405;
    static constexpr DurationRow EnchantDuration{1};
    static constexpr DurationRow AfflictionDuration{2};
    static constexpr BaseValueRow AfflictionMaxStacks{1};

    explicit AssassinSkill5(const SkillSetup& setup)
        : ClassSkill(setup, kRangedDamage | Buff | SelfTarget, {Animation::CastSpell2}) {}

    void Release() override {
        // Damage, stack limit and duration are read at release and travel with the buff, so the
        // poison keeps the numbers of the cast that made it.
        const Poison poison{GetDamageOrHealValue(), AtLevel(AfflictionMaxStacks), AtLevel(AfflictionDuration)};
        AddEffect<PoisonWeaponBuff>(Caster(), EnchantVFXPool, AfflictionVFXPool, Caster(), AtLevel(EnchantDuration),
                                    poison);
    }

    void DescribeValues(SkillDescription& text) override {
        text.Line("Damage per Stack", ValuesOfAllLevels())
            .Line("Max Stacks", AfflictionMaxStacks)
            .Line("Poison Weapon Duration", EnchantDuration)
            .Line("Poison Duration", AfflictionDuration);
    }

    EffectPool EnchantVFXPool = LoadEffects(Vfx::PoisonedWeapon, 15);
    EffectPool AfflictionVFXPool = LoadEffects(Vfx::Poisoned, 3);
};

/// Attack speed for as long as the cooldown.
struct AssassinSkill6 final : ClassSkill {
    static constexpr int SkillID = 406;
    // The same row serves as cooldown and duration, so changing the cooldown changes the buff too.
    static constexpr DurationRow BuffDuration = SkillCoolDown;

    explicit AssassinSkill6(const SkillSetup& setup)
        : ClassSkill(setup, Buff | Active | SelfTarget, {Animation::CastSpell2}) {}

    void Release() override {
        // The level's base value is used as it is, which keeps the bonus equal to the number that
        // DescribeValues lists.
        const auto bonus = static_cast<float>(AtLevel(SkillLevelBaseValues));
        AddEffect<DemonSpeedBuff>(Caster(), BuffVFX, GroundVFX, AtLevel(BuffDuration), bonus, Caster());
    }

    void DescribeValues(SkillDescription& text) override {
        text.Line("Bonus Attack Speed", SkillLevelBaseValues).Line(BuffDurationDescriptor, BuffDuration);
    }

    EffectObject BuffVFX = LoadEffect(Vfx::DemonSpeed);
    EffectObject GroundVFX = LoadEffect(Vfx::DemonSpeedGround);
};

/// Strikes every foe around the caster.
struct AssassinSkill7 final : TwinBladeStrike {
    static constexpr int SkillID = 407;
    static constexpr SkillSetting<BaseValueRow> Radius{{1}, 4};

    explicit AssassinSkill7(const SkillSetup& setup) : TwinBladeStrike(setup, Vfx::BladeWhirl) {}

    // Replaces the base's strike instead of adding to it: the value lands on everyone within the
    // level's radius, not on the current foe alone.
    void Strike() override { ValueAs(kStrike).Land(FoesAround(AtLevel(Radius))); }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line("Radius", Radius);
    }
};

}  // namespace

// The skill types are local to this file, so this list is their one way into the registry; a new
// skill has to be added here.
void RegisterAssassinSkills(SkillRegistry& registry) {
    registry.Add<AssassinSkill1, AssassinSkill2, AssassinSkill3, AssassinSkill4, AssassinSkill5, AssassinSkill6,
                 AssassinSkill7>();
}

}  // namespace tavo
