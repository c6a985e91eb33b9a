/*
 * Defines a class's seven healing and holy skills and registers them. The skills build on base
 * patterns and override the steps in which they differ: Release for what a cast does, Afflict or
 * Burst for what reaches the fighters, DescribeValues for the text. Values that grow with the
 * skill level come from table rows through AtLevel. Visual effects are loaded with the skill and
 * reused from cast to cast.
 */
#include <algorithm>

#include "arena/battle/effects/afflictions.h"
#include "arena/battle/effects/shields.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/areas.h"
#include "arena/skills/patterns/spells.h"

namespace tavo {
namespace {

/// Smites the current foe.
struct PriestSkill1 final : Spell {
    static constexpr int SkillID = 301;
    explicit PriestSkill1(const SkillSetup& setup) : Spell(setup, kRangedDamage, Vfx::HolyCasting) {}

    void Release() override {
        ShowCasting(2);
        if (Foe()) LandSoon(ValueAs(kSpell), Foe(), SpellVFX, Foe()->Position());
    }

    EffectObject SpellVFX = LoadEffect(Vfx::Smite);
};

struct PriestSkill2 final : HealingSpell {
    static constexpr int SkillID = 302;
    explicit PriestSkill2(const SkillSetup& setup) : HealingSpell(setup, kAllyHeal, Vfx::HolyCasting, Vfx::HolyHeal) {}
};

/// An absorbing shield. Chosen as a buff it finds an ally itself, and is wasted when nobody is hurt.
struct PriestSkill3 final : Spell {
    static constexpr int SkillID = 303;
    static constexpr DurationRow ShieldDuration{1};

    explicit PriestSkill3(const SkillSetup& setup) : Spell(setup, kAllyHeal | Buff, Vfx::HolyCasting) {}

    /// The hurt ally who misses the least.
    void FindTarget() {
        for (const Fighter& ally : Living(Allies())) {
            // The first hurt ally is taken and gives way to one who misses less. With 0, 300 and
            // 120 missing, the first is skipped, 300 is taken and 120 replaces it. On a tie the
            // earlier ally stays.
            if (ally->IsHurt() && (!Target || ally->MissingHealth() < Target->MissingHealth())) Target = ally;
        }
    }

    void Release() override {
        ShowCasting(2);
        // A target set before the cast is kept; the search runs only without one. The next check
        // has to follow it, as the search may leave Target empty.
        if (!Target) FindTarget();
        if (!Target || Target->Dead) return;
        AddEffect<PriestShield>(*Target, ShieldVFX, Target, GetDamageOrHealValue(), AtLevel(ShieldDuration));
    }

    void DescribeValues(SkillDescription& text) override {
        text.Line("Shield Amount", ValuesOfAllLevels()).Line("Shield Duration", ShieldDuration);
    }

    EffectObject ShieldVFX = LoadEffect(Vfx::AbsorbShield);
};

struct PriestSkill4 final : HealingSpell {
    static constexpr int SkillID = 304;
    explicit PriestSkill4(const SkillSetup& setup)
        : HealingSpell(setup, kAllyHeal, Vfx::HolyCasting, Vfx::RadiantHeal, Spot::Chest) {}
};

struct PriestSkill5 final : CurseSpell {
    static constexpr int SkillID = 305;
    explicit PriestSkill5(const SkillSetup& setup) : CurseSpell(setup, Vfx::CurseCasting, Vfx::ShadowCurse) {}

    void Afflict(const Fighter& victim, const Hit& total) const override {
        AddEffect<ShadowCurseAffliction>(*victim, AfflictionVFXPool, victim, total, AtLevel(AfflictionDuration));
    }
};

/// Hurts the foes and heals the allies around the caster by the same value.
struct PriestSkill6 final : Nova {
    static constexpr int SkillID = 306;
    explicit PriestSkill6(const SkillSetup& setup)
        : Nova(setup, Melee | Heal | AoE | Active, {Animation::CastSpell2}, Vfx::HolyNova) {}

    void Release() override {
        ShowAt(Spot::Chest, ExplosionVFX);
        Nova::Release();
    }

    void Burst(const Hit& hit) const override {
        // The base deals with the foes, then the same amount becomes healing: a hit of 200 heals
        // the living allies within the radius for 200 each. The hit is const, so the first step
        // can't change it for the second.
        Nova::Burst(hit);
        Healing{hit.Amount, hit.ShowNumber, hit.Source}.Land(
            LivingWithin(Allies(), Caster().Position(), AtLevel(Radius)));
    }
};

/// Stuns every foe, and heals the allies one after another.
struct PriestSkill7 final : Spell {
    static constexpr int SkillID = 307;
    static constexpr DurationRow AfflictionDuration{1};
    static constexpr float kDireHealth = 0.25f;

    explicit PriestSkill7(const SkillSetup& setup) : Spell(setup, Ranged | Heal | AoE | Active, Vfx::HolyCasting) {}

    bool CanBeCast() override {
        const Team allies = Living(Allies());
        const int heal = GetDamageOrHealValue();
        // One ally below a quarter of full health is enough; otherwise no part of any heal may go
        // to waste. With a heal of 300, allies missing 350 and 400 allow the cast, while 350 and
        // 100 don't.
        return std::ranges::any_of(allies, [](const Fighter& ally) { return ally->HealthFraction() < kDireHealth; }) ||
               std::ranges::all_of(allies, [heal](const Fighter& ally) { return ally->MissingHealth() >= heal; });
    }

    void Release() override {
        ShowCasting(3);
        for (const Fighter& foe : Living(Foes())) {
            AddEffect<VengeanceAffliction>(*foe, AfflictionVFXPool, foe, AtLevel(AfflictionDuration));
        }
        const Team allies = Living(Allies());
        for (size_t i = 0; i < allies.size(); ++i) {
            // The pool holds three copies, so a fourth ally gets an empty effect object but is
            // still healed. Without the check the index would run past the pool.
            const EffectObject glow(i < HealVFXPool.size() ? HealVFXPool[i] : nullptr);
            // The landings are staggered: one kLandingDelay for the first ally, two for the
            // second. Amount and chest position are captured at release, so the glow appears where
            // the ally stood then.
            After(kLandingDelay * static_cast<float>(i + 1),
                  [glow, heal = ValueAsHealing(), ally = allies[i], chest = allies[i]->Chest()] {
                      glow.MoveTo(chest).Show().HideAfter(3);
                      heal.Land(ally);
                  });
        }
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line(StunDescriptor, AfflictionDuration);
    }

    EffectPool AfflictionVFXPool = LoadEffects(Vfx::Vengeance, 3);
    EffectPool HealVFXPool = LoadEffects(Vfx::RadiantHeal, 3);
};

}  // namespace

// The classes are local to this file, so a new skill missing from this list compiles but stays
// unregistered.
void RegisterPriestSkills(SkillRegistry& registry) {
    registry.Add<PriestSkill1, PriestSkill2, PriestSkill3, PriestSkill4, PriestSkill5, PriestSkill6, PriestSkill7>();
}

}  // namespace tavo
