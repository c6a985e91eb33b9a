#pragma once

#include <functional>
#include <string>
#include <vector>

#include "arena/battle/fighter/team.h"
#include "arena/battle/skill_engine/effect_object.h"
#include "arena/battle/skill_engine/skill_description.h"
#include "arena/battle/skill_engine/skill_tables.h"
#include "arena/battle/skill_engine/vfx_id.h"
#include "engine/time/tween.h"

namespace tavo {

class SkillManager;

struct SkillSetup {
    SkillManager* Manager;  ///< None for a skill that is only asked for its description.
    int Level;              ///< From 0; -1 for a skill that is not learned.
    int Id;
};

/// Base of every skill. A skill class has a `static constexpr int SkillID`, is constructed from a SkillSetup and is
/// entered in the SkillRegistry.
class ArenaSkill : public Referable {
public:
    enum SkillTags : int {
        None = 0,
        Ranged = 1,  ///< A damage skill for any distance.
        Melee = 2,   ///< A damage skill for a foe within the fighter's safe distance.
        Damage = 4,
        Heal = 8,
        Buff = 16,
        Curse = 32,
        AoE = 64,
        CC = 128,
        Active = 256,
        Passive = 512,  ///< Cast once when the skill engine starts.
        SelfTarget = 1024,
        OtherTarget = 2048,
    };

    static constexpr BaseValueRow SkillLevelBaseValues{0};
    static constexpr ModifierRow SkillLevelModifiers{0};
    static constexpr DurationRow SkillCoolDown{0};

    int GetSkillID() const { return id_; }
    bool HasAnyOf(int tags) const { return (Tags & tags) != 0; }

    /// Takes the skill's row of the server's table.
    virtual void SetSkillValues(const KeshServer::ArenaSkillServerData& row);
    /// Every description marks SkillLevel, whatever `highlight` is.
    virtual std::string GetSkillValuesDescription(int highlight);

    float CooldownSeconds() const { return AtLevel(SkillCoolDown); }
    bool OnCooldown() const;
    virtual bool CanBeCast() { return true; }
    /// The level's base value plus its share of the caster's attribute.
    virtual int GetDamageOrHealValue();
    int GetDamageOrHealValueForSkillLevel(int skillLevel);

    /// The engine has chosen it, for `target` if it is a heal. An active skill starts its cast animation here.
    virtual void SkillSelected(CharacterBehaviour* /*target*/) {}
    virtual void BeginCast() {}
    /// The moment of effect; the cooldown runs from here.
    virtual void Cast();
    virtual void EndCast() {}
    /// In place of EndCast, when a stun, a silence, death or another choice has cut the cast short.
    virtual void DropCast() {}
    virtual void Update() {}

    int Tags;  ///< SkillTags.
    int SkillLevel;
    KeshServer::CharacterAttributesEnum SkillModifier = KeshServer::CharacterAttributesEnum::Strength;

protected:
    ArenaSkill(const SkillSetup& setup, int tags);

    void KeepValues(const KeshServer::ArenaSkillServerData& row);
    /// What a row or a setting holds for this skill's level.
    template <class Row>
    auto AtLevel(Row row) const -> decltype(std::declval<SkillTables>().At(row, 0)) {
        return Tables.At(row, SkillLevel);
    }
    std::vector<int> ValuesOfAllLevels();
    SkillDescription Description() const { return {Tables, SkillLevel}; }

    /// Not while the skill is being built.
    CharacterBehaviour& Caster() const;
    /// The caster's current foe; none once the last has fallen.
    Fighter Foe() const;
    const Team& Allies() const;
    const Team& Foes() const;

    /// Hidden copies that last as long as the skill engine; a skill without an engine gets none.
    EffectObject LoadEffect(Vfx id) const;
    EffectPool LoadEffects(Vfx id, int count) const;

    /// Calls `action` after `seconds` of real time, whatever has become of the cast, unless the caster has left the
    /// scene.
    Tween After(float seconds, std::function<void()> action) const;

    Ref<SkillManager> SManager;
    SkillTables Tables;
    float LastCastTime = -10000;  ///< Game time.

private:
    int id_;
};

}  // namespace tavo
