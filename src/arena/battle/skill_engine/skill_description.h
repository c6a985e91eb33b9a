#pragma once

#include <span>
#include <string>
#include <string_view>

#include "arena/battle/skill_engine/skill_tables.h"
#include "engine/core/color.h"

namespace tavo {

inline constexpr std::string_view DamageDescriptor = "Damage";
inline constexpr std::string_view HealDescriptor = "Heal";
inline constexpr std::string_view StunDescriptor = "Stun";
inline constexpr std::string_view SilenceDescriptor = "Silence";
inline constexpr std::string_view BuffDurationDescriptor = "Buff Duration";

/// Writes the rich text that the skill tree shows: labelled lines that list a value for every level, all but the
/// current one dimmed.
class SkillDescription {
public:
    /// `level` is -1 for a skill that is not learned, which dims nothing.
    SkillDescription(const SkillTables& tables, int level) : tables_(tables), level_(level) {}

    static std::string GetColoredDiscriptor(std::string_view descriptor);

    SkillDescription& Line(std::string_view label, std::span<const int> amounts);
    SkillDescription& Line(std::string_view label, BaseValueRow row) { return Line(label, tables_.Levels(row)); }
    /// As percentages.
    SkillDescription& Line(std::string_view label, ModifierRow row);
    /// One number when all levels have the same.
    SkillDescription& Line(std::string_view label, DurationRow row);
    SkillDescription& Line(std::string_view label, float number);
    template <class Row>
    SkillDescription& Line(std::string_view label, SkillSetting<Row> setting) {
        return Line(label, tables_.At(setting, level_));
    }
    /// Every level's time, even when all are the same.
    SkillDescription& EachLevel(std::string_view label, DurationRow row);
    SkillDescription& Percentages(std::string_view label, std::span<const int> percentages);

    SkillDescription& Cooldown(DurationRow row);
    SkillDescription& Modifier(KeshServer::CharacterAttributesEnum attribute);
    SkillDescription& Requires(std::string_view requirement);

    const std::string& Text() const { return text_; }

private:
    SkillDescription& Append(std::string_view separator, const std::string& label, std::string_view value);
    std::string Times(DurationRow row) const;

    const SkillTables& tables_;
    int level_;
    std::string text_;
};

}  // namespace tavo
