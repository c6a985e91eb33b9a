/*
 * Defines seven skills that work through bolts, lasting curses, a drain and a storm, and registers
 * them. The curses supply Afflict, which says what happens to one victim, and WarlockSkill4 also
 * replaces Victims, the choice of who is struck. The drain goes its own way: it works out damage
 * and healing together, lands the damage at once and the healing after a delay. The bolts and the
 * storm are plain settings of a base pattern.
 */
#include "arena/battle/effects/afflictions.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/areas.h"
#include "arena/skills/patterns/missiles.h"
#include "arena/skills/patterns/spells.h"
#include "base/scene_helpers.h"
#include "engine/core/numbers.h"

namespace tavo {
namespace {

struct WarlockSkill1 final : HomingBolt {
    static constexpr int SkillID = 201;
    explicit WarlockSkill1(const SkillSetup& setup) : HomingBolt(setup, Vfx::ShadowBolt, Vfx::ShadowImpact, 3) {}
};

struct WarlockSkill2 final : HomingBolt {
    static constexpr int SkillID = 202;
    explicit WarlockSkill2(const SkillSetup& setup) : HomingBolt(setup, Vfx::SoulBolt, Vfx::SoulImpact, 3) {}
};

// Base of two skills that differ in reach. The copies of the visual follow from that: one for the
// single victim, three where Victims returns every living foe.
struct BloodPlague : CurseSpell {
    static constexpr ModifierRow DamageAmplification{1};

    BloodPlague(const SkillSetup& setup, int copies)
        : CurseSpell(setup, Vfx::PlagueCasting, Vfx::BloodPlague, copies) {}

    void Afflict(const Fighter& victim, const Hit& total) const override {
        AddEffect<BloodPlagueAffliction>(*victim, AfflictionVFXPool, victim, total, AtLevel(DamageAmplification),
                                         AtLevel(AfflictionDuration));
    }

    void DescribeValues(SkillDescription& text) override {
        text.Line("Total Damage", ValuesOfAllLevels())
            .Line("Damage Amplification", DamageAmplification)
            .Line("Affliction Duration", AfflictionDuration);
    }
};

struct WarlockSkill3 final : BloodPlague {
    static constexpr int SkillID = 203;
    explicit WarlockSkill3(const SkillSetup& setup) : BloodPlague(setup, 1) {}
};

struct WarlockSkill4 final : BloodPlague {
    static constexpr int SkillID = 204;
    explicit WarlockSkill4(const SkillSetup& setup) : BloodPlague(setup, 3) {}

    Team Victims() const override { return Living(Foes()); }
};

/// Drains the current foe; the caster gets a share of the value, whatever the foe resisted.
struct WarlockSkill5 final : ClassSkill {
    static constexpr int SkillID = 205;
    static constexpr ModifierRow HealModifiers{1};

    explicit WarlockSkill5(const SkillSetup& setup) : ClassSkill(setup, kRangedDamage, {Animation::CastSpell1}) {}

    // The level is a parameter because the description needs all levels, not just the current one.
    // A modifier of 0.5 turns 90 damage into 45 healing.
    int HealOf(int damage, int level) const {
        return ToInt32(Tables.At(HealModifiers, level) * static_cast<float>(damage));
    }

    void Release() override {
        if (!Foe()) return;
        const Hit hit = ValueAs(kSpell);
        const Healing heal{HealOf(hit.Amount, SkillLevel), hit.ShowNumber, Caster()};
        SpellVFX.MoveTo(Foe()->Chest()).Show().HideAfter(3);
        // The child search needs a real object, and Get() may give none. The force field is moved
        // after the whole effect, so its place at the caster is the last one set.
        if (SpellVFX.Get()) {
            EffectObject(KeshServer::Utilities::GetChildByName(*SpellVFX.Get(), kForceFieldPart))
                .MoveTo(Caster().Chest());
        }
        hit.Land(Foe());
        // The healing is captured by value, because the local is gone when the delay ends.
        After(0.6f, [heal] { heal.Land(heal.Source); });
    }

    void DescribeValues(SkillDescription& text) override {
        std::vector<int> values = ValuesOfAllLevels();
        text.Line(DamageDescriptor, values);
        // Overwrites the damages in place, so it has to come after the damage line. Levels count
        // from 0: values of 100 and 200 with modifiers of 0.25 and 0.5 become 25 and 100.
        for (int level = 0; int& value : values) value = HealOf(value, level++);
        text.Line(HealDescriptor, values);
    }

    EffectObject SpellVFX = LoadEffect(Vfx::LifeDrain);
};

/// Damage over time that is no affliction, so nothing takes it away.
struct WarlockSkill6 final : CurseSpell {
    static constexpr int SkillID = 206;
    explicit WarlockSkill6(const SkillSetup& setup) : CurseSpell(setup, Vfx::AgonyCasting, Vfx::Agony) {}

    void Afflict(const Fighter& victim, const Hit& total) const override {
        const EffectObject agony = FirstFree(AfflictionVFXPool);
        agony.AttachTo(*victim->ProjectileTarget).Show();
        ApplyDamages(total, victim, AtLevel(AfflictionDuration));
        // The visual starts to fade when the damage period ends, so a duration of 6 seconds shows
        // it for 7.5.
        After(AtLevel(AfflictionDuration), [agony] { agony.FadeOut(1.5f); });
    }
};

struct WarlockSkill7 final : Firestorm {
    static constexpr int SkillID = 207;
    explicit WarlockSkill7(const SkillSetup& setup) : Firestorm(setup, Vfx::Shadowstorm) {}
};

}  // namespace

void RegisterWarlockSkills(SkillRegistry& registry) {
    registry
        .Add<WarlockSkill1, WarlockSkill2, WarlockSkill3, WarlockSkill4, WarlockSkill5, WarlockSkill6, WarlockSkill7>();
}

}  // namespace tavo
