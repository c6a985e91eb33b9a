/*
 * Defines seven skills built on arrows, a mark and a barrage, and registers them. For the arrow
 * skills written out here, BeginCast shows the casting effect, Release launches, and the bound
 * OnProjectileHit lands the damage on arrival. Volley carries its shot count and next target from
 * one call to the next, and RangerSkill5 its list of struck foes, so these hooks depend on their
 * order. The callbacks are bound weakly, as an arrow may still be in the air when its skill is
 * gone.
 */
#include <algorithm>

#include "arena/battle/effects/afflictions.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/areas.h"
#include "arena/skills/patterns/missiles.h"
#include "engine/core/random.h"

namespace tavo {
namespace {

struct RangerSkill1 final : ArrowShot {
    static constexpr int SkillID = 501;
    explicit RangerSkill1(const SkillSetup& setup)
        : ArrowShot(setup, {Vfx::PowerArrow, Vfx::HeavyImpact, Vfx::AimCasting, true}) {}
};

/// Several arrows in one cast, each at a random foe. Each release starts the animation of the next arrow.
struct Volley : MissileSkill {
    // Enough for one copy per arrow in the longest volley, the six shots of RangerSkill6.
    static constexpr int kArrowCopies = 6;
    static constexpr float kTurnSeconds = 0.2f;

    Volley(const SkillSetup& setup, int maxShots)
        : MissileSkill(setup, kRangedDamage, {Animation::WeaponSkill1}, Requirement::Bow), MaxShots(maxShots) {}

    void BeginCast() override {
        // BeginCast runs again for the follow-up arrows, so the count keeps the casting effect to
        // the first one.
        if (ShotsFired == 0) ShowAt(Spot::Chest, CastingVFX).HideAfter(1);
        NextTarget = RandomOf(Living(Foes()));
        // Without a living foe NextTarget is empty, and Release tests it again before launching.
        if (!NextTarget) return;
        SceneObject& body = Caster().Object();
        const Quaternion facing = LookRotation(NextTarget->Position() - body.Position());
        // The start rotation is captured once, so t blends between two fixed ends and 0.5 is half
        // the turn. Blending from the current rotation would distort the pace.
        Tween::Progress(kTurnSeconds, WeakBind(body, [from = body.Rotation(), facing](SceneObject& turned, float t) {
                            turned.SetRotation(glm::slerp(from, facing, t));
                        }));
    }

    void Release() override {
        if (!NextTarget) return;
        const EffectObject arrow = FirstFree(ProjectileVFXPool);
        // Target and arrow travel with the callback, as NextTarget may name another foe by the
        // time this arrow lands.
        Launch(arrow, *NextTarget, WeakBind(this, &Volley::OnProjectileHit, MissileHit(), NextTarget, arrow));
        const Animation next = ShotsFired % 2 == 0 ? Animation::WeaponSkill2 : Animation::WeaponSkill1;
        // ShotsFired counts the follow-ups started so far. With MaxShots at 3 the releases find 0,
        // 1 and 2: the first two start another arrow, and the third fails 2 < 2 and ends the
        // volley. A refused FollowUp leaves the count as it is.
        if (ShotsFired < MaxShots - 1 && FollowUp({next, 1.5f})) ++ShotsFired;
    }

    void OnProjectileHit(const Hit& hit, const Fighter& enemy, const EffectObject& projectile) const {
        FirstFree(ExplosionVFXPool).AttachTo(*enemy->ProjectileTarget).Show().HideAfter(2);
        hit.Land(enemy);
        PutAwayAfter(projectile, 2);
    }

    void DropCast() override {
        MissileSkill::DropCast();
        // A volley broken off halfway would otherwise keep its count, and the next one would fire
        // too few arrows.
        ShotsFired = 0;
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line("Shots", static_cast<float>(MaxShots));
    }

    int MaxShots;
    int ShotsFired = 0;
    Fighter NextTarget;
    EffectPool ProjectileVFXPool = LoadEffects(Vfx::VolleyArrow, kArrowCopies);
    EffectPool ExplosionVFXPool = LoadEffects(Vfx::VolleyImpact, kArrowCopies);
    EffectObject CastingVFX = LoadEffect(Vfx::FocusCasting);
};

struct RangerSkill2 final : Volley {
    static constexpr int SkillID = 502;
    explicit RangerSkill2(const SkillSetup& setup) : Volley(setup, 3) {}
};

struct RangerSkill3 final : ArrowShot {
    static constexpr int SkillID = 503;
    static constexpr DurationRow StunDuration{1};

    explicit RangerSkill3(const SkillSetup& setup)
        : ArrowShot(setup, {Vfx::StunArrow, Vfx::ShatterImpact, Vfx::StunCasting, true}) {}

    void OnProjectileHit(const Hit& hit, const Fighter& enemy) override {
        ArrowShot::OnProjectileHit(hit, enemy);
        AddEffect<StunShotAffliction>(*enemy, AtLevel(StunDuration));
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line(StunDescriptor, StunDuration);
    }
};

/// Marks the current foe. It needs a bow, although its description names none.
struct RangerSkill4 final : ClassSkill {
    static constexpr int SkillID = 504;
    static constexpr DurationRow MarkDuration{1};
    static constexpr ModifierRow DamageAmp{1};

    explicit RangerSkill4(const SkillSetup& setup)
        : ClassSkill(setup, Ranged | Buff | Active, {Animation::CastSpell1}) {}

    bool CanBeCast() override { return CasterMeets(Requirement::Bow); }

    void Release() override {
        if (!Foe()) return;
        // The visual outlasts the mark by one second: 6 seconds for a duration of 5.
        MarkVFX.AttachTo(*Foe()->ProjectileTarget).Show().HideAfter(AtLevel(MarkDuration) + 1);
        AddEffect<HuntersMarkAffliction>(*Foe(), AtLevel(MarkDuration), AtLevel(DamageAmp));
    }

    void DescribeValues(SkillDescription& text) override {
        text.Line("Mark Duration", MarkDuration).Line("Damage Increase", DamageAmp);
    }

    EffectObject MarkVFX = LoadEffect(Vfx::HuntersMark);
};

/// An arrow that bounces to every living foe once, for a half, a third and a quarter of the value.
struct RangerSkill5 final : MissileSkill {
    static constexpr int SkillID = 505;
    explicit RangerSkill5(const SkillSetup& setup)
        : MissileSkill(setup, kRangedDamage, {Animation::WeaponSkill1}, Requirement::Bow) {}

    void SkillSelected(CharacterBehaviour* target) override {
        MissileSkill::SkillSelected(target);
        // The list spans all bounces of a cast, so a new selection has to empty it. Otherwise the
        // foes struck last time would be passed over.
        AlreadyHitTargets.clear();
    }

    void BeginCast() override { ShowAt(Spot::Chest, CastingVFX).HideAfter(1); }

    void Release() override {
        if (!Foe()) return;
        Launch(ProjectileVFX, *Foe(), WeakBind(this, &RangerSkill5::OnProjectileHit, MissileHit(), Foe()),
               Arrival::FliesOn);
    }

    void OnProjectileHit(const Hit& whole, const Fighter& enemy) {
        AlreadyHitTargets.push_back(enemy);
        FirstFree(ExplosionVFXPool).AttachTo(*enemy->ProjectileTarget).Show().HideAfter(2);
        // The new foe is already in the list, so the divisor starts at 2: a value of 120 lands as
        // 60, 40 and 30. The bounce passes on the whole value and not this share, or the cuts
        // would multiply.
        whole.DividedBy(static_cast<int>(AlreadyHitTargets.size()) + 1).Land(enemy);

        Team candidates = Living(Foes());
        for (const Fighter& struck : AlreadyHitTargets) std::erase(candidates, struck);
        if (candidates.empty()) return ProjectileVFX.FadeOut(0.2f);
        if (ProjectileBehavior) ProjectileBehavior->Reset();
        // The coin picks the first or the last foe left. With two remaining that covers both; with
        // one, front and back are the same.
        const bool heads = Random::Shared().Value() > 0.5f;
        SManager->StartRoutine(ProjectileReset(whole, heads ? candidates.front() : candidates.back()));
    }

    /// A flight started within the arrival call would count as arrived at once.
    StepRoutine ProjectileReset(Hit whole, Fighter next) {
        // Made before the wait and tested after it, as the skill may be destroyed in between. Hit
        // and fighter are parameters by value because the coroutine outlives the call that started
        // it.
        const Ref self(this);
        co_await NextFrame();
        if (self)
            Fly(ProjectileVFX, *next, WeakBind(self, &RangerSkill5::OnProjectileHit, whole, next), Arrival::FliesOn);
    }

    Team AlreadyHitTargets;
    EffectObject ProjectileVFX = LoadEffect(Vfx::RicochetArrow);
    EffectPool ExplosionVFXPool = LoadEffects(Vfx::RicochetImpact, 3);
    EffectObject CastingVFX = LoadEffect(Vfx::AimCasting);
};

struct RangerSkill6 final : Volley {
    static constexpr int SkillID = 506;
    explicit RangerSkill6(const SkillSetup& setup) : Volley(setup, 6) {}
};

/// A barrage that falls as soon as the cast starts. Any weapon will do, although its description names a bow.
struct RangerSkill7 final : Storm {
    static constexpr int SkillID = 507;
    explicit RangerSkill7(const SkillSetup& setup) : Storm(setup, {Animation::CastSpell3}, Requirement::Bow) {}

    bool CanBeCast() override { return true; }

    void BeginCast() override {
        CastingVFX.AttachTo(*Caster().ProjectileTarget).Show().HideAfter(1.5f);
        OpenStorm(ArrowBarrageVFX, 9);
    }

    // Keeps the base release from running, as BeginCast has already opened the storm.
    void Release() override {}

    EffectObject ArrowBarrageVFX = LoadEffect(Vfx::ArrowBarrage);
    EffectObject CastingVFX = LoadEffect(Vfx::FocusCasting);
};

}  // namespace

void RegisterRangerSkills(SkillRegistry& registry) {
    registry.Add<RangerSkill1, RangerSkill2, RangerSkill3, RangerSkill4, RangerSkill5, RangerSkill6, RangerSkill7>();
}

}  // namespace tavo
