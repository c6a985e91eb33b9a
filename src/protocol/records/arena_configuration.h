#pragma once

#include <vector>

#include "protocol/records/arena_character.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// Rows of numbers, which may differ in length.
template <class Number>
using NumberRows = std::vector<std::vector<Number>>;

/// The server's row for one skill. In its tables a row is one value and a column one level.
struct ArenaSkillServerData {
    CharacterClasses SkillClass = CharacterClasses::None;
    NullableText SkillName;
    int SkillId = 0;
    int RequiredSkillId = -1;  ///< -1 for none.
    int RequiredPointsInClass = 0;
    int SkillLevel = 0;
    int MaxSkillLevel = 0;
    Nullable<std::vector<int>> ExcludedSkillIds;
    Nullable<std::vector<int>> ReplacedSkillIds;
    Nullable<NumberRows<int>> BaseSkillValues;
    Nullable<NumberRows<float>> BaseSkillModifiers;
    Nullable<NumberRows<float>> Durations;                                      ///< Seconds; row 0 is the cooldown.
    CharacterAttributesEnum SkillModifier = CharacterAttributesEnum::Strength;  ///< What the skill scales with.
    NullableText Description;

    void Fields(auto& field) {
        field("SkillClass", SkillClass);
        field("SkillName", SkillName);
        field("SkillId", SkillId);
        field("RequiredSkillId", RequiredSkillId);
        field("RequiredPointsInClass", RequiredPointsInClass);
        field("SkillLevel", SkillLevel);
        field("MaxSkillLevel", MaxSkillLevel);
        field("ExcludedSkillIds", ExcludedSkillIds);
        field("ReplacedSkillIds", ReplacedSkillIds);
        field("BaseSkillValues", BaseSkillValues);
        field("BaseSkillModifiers", BaseSkillModifiers);
        field("Durations", Durations);
        field("SkillModifier", SkillModifier);
        field("Description", Description);
    }
};

/// The server's tuning of the arena.
struct ArenaDataConfiguration {
    Nullable<List<ArenaSkillServerData>> ArenaSkillData;
    int HealthPointsPerLevel = 0;
    int HealthPointsPerVitality = 0;
    int AttackDamagePerStrength = 0;
    int AttackDamagePerDexterity = 0;
    int AttackDamagePerIntellect = 0;
    float AttackSpeedPerDexterity = 0;
    float MinAttackSpeed = 0;
    Nullable<NumberRows<int>> ArenaForgingQualityChances;  ///< Rows: no augment, rare, mythic; -1 is impossible.

    void Fields(auto& field) {
        field("ArenaSkillData", ArenaSkillData);
        field("HealthPointsPerLevel", HealthPointsPerLevel);
        field("HealthPointsPerVitality", HealthPointsPerVitality);
        field("AttackDamagePerStrength", AttackDamagePerStrength);
        field("AttackDamagePerDexterity", AttackDamagePerDexterity);
        field("AttackDamagePerIntellect", AttackDamagePerIntellect);
        field("AttackSpeedPerDexterity", AttackSpeedPerDexterity);
        field("MinAttackSpeed", MinAttackSpeed);
        field("ArenaForgingQualityChances", ArenaForgingQualityChances);
    }
};

}  // namespace tavo::KeshServer
