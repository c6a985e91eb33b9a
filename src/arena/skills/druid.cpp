/*
 * Defines the seven druid skills, 601 to 607, and enters them in the registry. Two arrows and a
 * direct heal mostly set up shared patterns, while the chain lightnings, the healing rain and the
 * falling star act after their release through delayed or repeated calls. Such calls either carry
 * their values with them or, as in the chain lightning, read them from members of the skill.
 * Targets can die or vanish in between, so the later steps look at the battle again.
 */
#include <algorithm>

#include "arena/battle/effects/afflictions.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/areas.h"
#include "arena/skills/patterns/missiles.h"
#include "arena/skills/patterns/spells.h"
#include "engine/effects/particle_system.h"

namespace tavo {
namespace {

// Differs from the plain pattern only in its visuals.
struct DruidSkill1 final : ArrowShot {
    static constexpr int SkillID = 601;
    explicit DruidSkill1(const SkillSetup& setup)
        : ArrowShot(setup, {Vfx::ThornArrow, Vfx::ThornImpact, Vfx::NatureCasting}) {}
};

struct DruidSkill2 final : ArrowShot {
    static constexpr int SkillID = 602;
    static constexpr DurationRow SilenceDuration{1};

    explicit DruidSkill2(const SkillSetup& setup)
        : ArrowShot(setup, {Vfx::SilencingArrow, Vfx::SilenceImpact, Vfx::FocusCasting}) {}

    void OnProjectileHit(const Hit& hit, const Fighter& enemy) override {
        // The silence goes to whoever the arrow hit, even if the caster has no current foe any
        // more. The pattern's own handling of the hit runs only while there is one.
        AddEffect<SilencingShotAffliction>(*enemy, AtLevel(SilenceDuration));
        if (Foe()) ArrowShot::OnProjectileHit(hit, enemy);
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line(SilenceDescriptor, SilenceDuration);
    }
};

struct DruidSkill3 final : HealingSpell {
    static constexpr int SkillID = 603;
    explicit DruidSkill3(const SkillSetup& setup) : HealingSpell(setup, kAllyHeal, Vfx::NatureCasting, Vfx::Regrowth) {}

    void BeginCast() override { WindUp(Spot::Chest, CastingVFX, 0); }

    void Release() override {
        CastingVFX.HideAfter(2);
        HealTarget();
    }
};

/// Hops from the current foe to any other living one, and on; the nth hop deals an nth of the value.
struct ChainLightning : ClassSkill {
    // The time from showing a bolt to its blow, and so also from one hop to the next.
    static constexpr float kHopSeconds = 0.18f;

    ChainLightning(const SkillSetup& setup, int maxHops)
        : ClassSkill(setup, kRangedDamage, {Animation::CastSpell1}), MaxHops(maxHops) {}

    void Release() override {
        // Members outlast a cast, so the count must start anew; left at MaxHops it would stop the
        // next chain before its first bolt.
        ThunderHits = 0;
        CastTowardsNextTarget(LeftHand(), Foe());
    }

    // Half of a loop with Strike: this counts the hop, shows the bolt and schedules Strike, which
    // deals the damage and calls back here with the next target. The loop ends when there is no
    // target or MaxHops is reached.
    void CastTowardsNextTarget(Vector3 from, const Fighter& target) {
        if (!target || ThunderHits >= MaxHops) return;
        ++ThunderHits;
        // Strike is called later without arguments and finds its target here, so this is set
        // before the call is scheduled.
        LastTarget = target;
        const EffectObject bolt = FirstFree(ThunderVFXPool);
        if (bolt.Get()) Stretch(*bolt.Get(), from, target->Chest());
        bolt.Show().HideAfter(kHopSeconds + 2);
        After(kHopSeconds, WeakBind(this, &ChainLightning::Strike));
    }

    void Strike() {
        FirstFree(ThunderExplosionVFXPool).AttachTo(*LastTarget->ProjectileTarget).Show().HideAfter(2);
        // The hop is already counted, so the first is divided by 1. A value of 60 lands as 60, 30
        // and 20 over three hops.
        ValueAs(kSpell).DividedBy(std::max(ThunderHits, 1)).Land(LastTarget);
        Team others = Living(Foes());
        // Only the foe just struck is left out, so a chain may return to an earlier one: with two
        // foes it can go A, B, A. A lone foe leaves the list empty.
        std::erase(others, LastTarget);
        CastTowardsNextTarget(LastTarget->Chest(), RandomOf(others));
    }

    static void Stretch(SceneObject& bolt, Vector3 from, Vector3 to) {
        bolt.SetPosition(from);
        bolt.LookAt(to);
        // Inactive parts are included because the bolt is stretched before it is shown.
        const std::vector<ParticleSystem*> parts = bolt.GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
        // The sizes below need two particle systems, in the order in which they are found. With
        // fewer, the bolt is just placed and turned.
        if (parts.size() < 2) return;
        const float length = glm::distance(from, to);
        // For a distance of 6 the first part gets the size (3, 6, 1) and the second the length 6.
        parts[0]->Settings.SizePerAxis = Vector3(length * 0.5f, length, 1);
        parts[1]->Shape.Length = length;
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line("Max Targets", static_cast<float>(MaxHops));
    }

    // Must stay declared above the two pools: members are initialised in order of declaration, and
    // the pools take their size from it.
    int MaxHops;
    int ThunderHits = 0;  ///< The hops of the latest chain.
    Fighter LastTarget;
    EffectPool ThunderVFXPool = LoadEffects(Vfx::Lightning, MaxHops);
    EffectPool ThunderExplosionVFXPool = LoadEffects(Vfx::LightningImpact, MaxHops);
};

struct DruidSkill4 final : ChainLightning {
    static constexpr int SkillID = 604;
    explicit DruidSkill4(const SkillSetup& setup) : ChainLightning(setup, 3) {}
};

// With five hops a value of 60 adds up to 60 + 30 + 20 + 15 + 12 = 137, against 110 for the three
// hops of skill 4.
struct DruidSkill5 final : ChainLightning {
    static constexpr int SkillID = 605;
    explicit DruidSkill5(const SkillSetup& setup) : ChainLightning(setup, 5) {}
};

/// A healing rain among the allies.
struct DruidSkill6 final : ZoneSkill {
    static constexpr int SkillID = 606;
    static constexpr SkillSetting<ModifierRow> Radius{{1}, 3.3f};

    explicit DruidSkill6(const SkillSetup& setup)
        : ZoneSkill(setup, Ranged | Heal | AoE | Active, {Animation::CastSpell2}) {}

    void BeginCast() override { CastingVFX.AttachTo(*Caster().ProjectileTarget).Show().HideAfter(2); }

    void Release() override {
        // Without a spot to aim at, the rain falls where the caster stands.
        const Vector3 spellPosition = Aim(Allies(), AtLevel(Radius)).value_or(Caster().Position());
        // The place and the healing are fixed at release. The value is divided by kTicks because
        // DescribeValues gives it as the total, not as the amount of one delivery.
        OpenZone(HealingAOEVFX, 6, spellPosition,
                 WeakBind(this, &DruidSkill6::DeliverHealing, ValueAsHealing().DividedBy(kTicks), spellPosition));
    }

    void DeliverHealing(const Healing& healing, Vector3 spellPosition) const {
        // Allies are looked up at each delivery, so one who walks in later is healed and one who
        // has left is not.
        healing.Land(LivingWithin(Allies(), spellPosition, AtLevel(Radius)));
    }

    void DescribeValues(SkillDescription& text) override { text.Line("Total Heal", ValuesOfAllLevels()); }

    EffectObject HealingAOEVFX = LoadEffect(Vfx::HealingRain);
    EffectObject CastingVFX = LoadEffect(Vfx::NatureCasting);
};

/// A star that falls on the current foe. The stun's time already runs while it falls.
struct DruidSkill7 final : Spell {
    static constexpr int SkillID = 607;
    static constexpr DurationRow StunDuration{1};

    explicit DruidSkill7(const SkillSetup& setup) : Spell(setup, kRangedDamage, Vfx::FocusCasting) {}

    void BeginCast() override { ShowCasting(2); }

    void Release() override {
        if (!Foe()) return;
        ShowAt(Spot::FoeFeet, StarfallVFX).HideAfter(4);
        const auto stun = std::make_shared<StarFallAffliction>(AtLevel(StunDuration));
        // Foe and damage are captured at release, so a change of target during the fall doesn't
        // redirect the star. The foe is checked again on landing.
        After(0.5f, [hit = ValueAs(kSpell), currentTarget = Foe(), stun] {
            if (!currentTarget) return;
            hit.Land(currentTarget);
            // The stun made at release goes into the list as it is; making it here would start its
            // time only on landing.
            currentTarget->SkillMan->ActiveAfflictions.push_back(stun);
        });
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line(StunDescriptor, StunDuration);
    }

    EffectObject StarfallVFX = LoadEffect(Vfx::Starfall);
};

}  // namespace

void RegisterDruidSkills(SkillRegistry& registry) {
    registry.Add<DruidSkill1, DruidSkill2, DruidSkill3, DruidSkill4, DruidSkill5, DruidSkill6, DruidSkill7>();
}

}  // namespace tavo
