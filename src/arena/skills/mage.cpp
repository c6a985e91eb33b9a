/*
 * Defines and registers the mage's seven skills as thin layers over shared patterns, which differ
 * mostly in the visuals, tags and pool sizes that they pass to their constructors. The cast cycle
 * of ClassSkill calls Release, which either launches a missile, schedules delayed damage or
 * attaches a buff. Values and durations are read at release, for the level the skill has then.
 */
#include <algorithm>

#include "arena/battle/effects/shields.h"
#include "arena/battle/effects/weapon_buffs.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/skills/class_skills.h"
#include "arena/skills/patterns/areas.h"
#include "arena/skills/patterns/missiles.h"

namespace tavo {
namespace {

struct MageSkill1 final : HomingBolt {
    static constexpr int SkillID = 101;
    // The last argument is how many seconds the explosion shows, and also how long the spent bolt
    // waits before it is put away.
    explicit MageSkill1(const SkillSetup& setup) : HomingBolt(setup, Vfx::Fireball, Vfx::FireballImpact, 2) {}
};

struct MageSkill2 final : HomingBolt {
    static constexpr int SkillID = 102;
    explicit MageSkill2(const SkillSetup& setup) : HomingBolt(setup, Vfx::ArcaneBolt, Vfx::ArcaneImpact, 2) {}
};

/// A shield that burns melee attackers, raised when a foe is after the caster.
struct MageSkill3 final : ClassSkill {
    static constexpr int SkillID = 103;
    static constexpr DurationRow ShieldDuration{1};

    explicit MageSkill3(const SkillSetup& setup) : ClassSkill(setup, kMeleeDamage, {Animation::CastSpell2}) {}

    bool CanBeCast() override {
        const CharacterBehaviour* caster = &Caster();
        // Dead foes are passed over because their EnemyTarget may still point at the caster. An
        // empty team gives false.
        return std::ranges::any_of(Foes(),
                                   [=](const Fighter& foe) { return !foe->Dead && foe->EnemyTarget == caster; });
    }

    void Release() override {
        AddEffect<FireShieldBuff>(Caster(), ShieldVFX, Caster(), GetDamageOrHealValue(), Caster().UsersChar,
                                  AtLevel(ShieldDuration));
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.Line("Shield Duration", ShieldDuration);
    }

    EffectObject ShieldVFX = LoadEffect(Vfx::FireShield);
};

struct FlamingWeapons : ClassSkill {
    static constexpr DurationRow BuffDuration{1};

    FlamingWeapons(const SkillSetup& setup, int tags, int copies)
        : ClassSkill(setup, tags, {Animation::CastSpell2}), EnchantVFXPool(LoadEffects(Vfx::FlamingWeapon, copies)) {}

    void Enchant(const Team& bearers) {
        // Worked out once from the caster, so each bearer gets the same damage whatever their own
        // attributes are. Only the UsersChar flag comes from the bearer.
        const int damage = GetDamageOrHealValue();
        for (const Fighter& bearer : bearers) {
            AddEffect<EnchantWeaponBuff>(*bearer, EnchantVFXPool, bearer, damage, bearer->UsersChar,
                                         AtLevel(BuffDuration));
        }
    }

    void DescribeValues(SkillDescription& text) override {
        ClassSkill::DescribeValues(text);
        text.EachLevel("Flaming Weapon Duration", BuffDuration);
    }

    EffectPool EnchantVFXPool;
};

struct MageSkill4 final : FlamingWeapons {
    static constexpr int SkillID = 104;
    explicit MageSkill4(const SkillSetup& setup) : FlamingWeapons(setup, kRangedDamage | Buff | SelfTarget, 15) {}

    void Release() override { Enchant({Caster()}); }
};

struct MageSkill5 final : Nova {
    static constexpr int SkillID = 105;
    explicit MageSkill5(const SkillSetup& setup)
        : Nova(setup, kMeleeDamage | AoE, {Animation::CastSpell2}, Vfx::FireNova) {}

    void Release() override {
        // Nova::Release schedules the burst and the hiding but never shows the explosion, so it
        // must be shown here. The visual thus leads the damage by 0.2 seconds.
        ShowAt(Spot::Feet, ExplosionVFX);
        Nova::Release();
    }
};

struct MageSkill6 final : Firestorm {
    static constexpr int SkillID = 106;
    explicit MageSkill6(const SkillSetup& setup) : Firestorm(setup, Vfx::Firestorm) {}
};

struct MageSkill7 final : FlamingWeapons {
    static constexpr int SkillID = 107;
    explicit MageSkill7(const SkillSetup& setup) : FlamingWeapons(setup, kRangedDamage | Buff, 30) {}

    // Allies() includes the caster, whose own weapon is enchanted too.
    void Release() override { Enchant(Allies()); }
};

}  // namespace

void RegisterMageSkills(SkillRegistry& registry) {
    registry.Add<MageSkill1, MageSkill2, MageSkill3, MageSkill4, MageSkill5, MageSkill6, MageSkill7>();
}

}  // namespace tavo
