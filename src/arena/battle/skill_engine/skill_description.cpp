/*
 * Builds a skill's text piece by piece in text_, each public call adding one labelled entry and
 * returning the object for chaining. Rows are read from the skill's tables, turned into
 * highlighted lists for the current level, and joined by Append. The order of calls is therefore
 * the order of the lines. The tables are held by reference and must outlive the description.
 */
#include "arena/battle/skill_engine/skill_description.h"

#include <vector>

#include <fmt/format.h>

#include "base/number_formats.h"
#include "engine/core/numbers.h"

namespace tavo {
namespace {

using KeshServer::Utilities::AppendValuesAndHighlight;

constexpr Color DownlightColor{0.8f, 0.8f, 0.8f};
constexpr Color DescriptorColor{0.9f, 0.9f, 0.9f};
constexpr std::string_view CooldownSprite = R"(<pos=-8px><sprite="hourglass" index=0>)";
constexpr std::string_view RequiresDescriptor = "Requires";
constexpr std::string_view SkillModifierDescriptor = "Skill Modifier";

std::string InColor(Color color, std::string_view text) {
    // The doubled braces in the format are not needed here because the rich text tags use angle
    // brackets; the only placeholders are the hex colour and the text.
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), text);
}

std::string CooldownDescriptor() {
    // An empty label still yields the coloured colon, so the hourglass is followed by ": " like a
    // worded label.
    return std::string(CooldownSprite) + SkillDescription::GetColoredDiscriptor("");
}

std::string ModifierWithColor(KeshServer::CharacterAttributesEnum attribute) {
    using enum KeshServer::CharacterAttributesEnum;
    switch (attribute) {
        case Strength: return InColor({0.85f, 0.41f, 0.4f}, "Strength");
        case Intellect: return InColor({0.48f, 0.56f, 0.9f}, "Intellect");
        case Dexterity: return InColor({0.85f, 0.76f, 0.4f}, "Dexterity");
        // Vitality has no case of its own; it and every value not listed above end up here.
        default: return InColor({0.68f, 0.36f, 0.36f}, "Vitality");
    }
}

}  // namespace

std::string SkillDescription::GetColoredDiscriptor(std::string_view descriptor) {
    return InColor(DescriptorColor, fmt::format("{}: ", descriptor));
}

SkillDescription& SkillDescription::Line(std::string_view label, std::span<const int> amounts) {
    // level_ is passed on as it is, so the -1 of an unlearned skill reaches the highlighter and
    // matches no entry.
    return Append("\n", GetColoredDiscriptor(label), AppendValuesAndHighlight(amounts, DownlightColor, level_));
}

SkillDescription& SkillDescription::Line(std::string_view label, ModifierRow row) {
    std::vector<int> percentages;
    // Shares become whole percentages: 0.25 turns into 25, which Percentages then writes as "25%".
    for (const float share : tables_.Levels(row)) percentages.push_back(ToInt32(share * 100));
    return Percentages(label, percentages);
}

SkillDescription& SkillDescription::Line(std::string_view label, DurationRow row) {
    return Append("\n", GetColoredDiscriptor(label), Times(row));
}

SkillDescription& SkillDescription::Line(std::string_view label, float number) {
    return Append("\n", GetColoredDiscriptor(label), KeshServer::Utilities::ToGeneralFormat(number));
}

SkillDescription& SkillDescription::EachLevel(std::string_view label, DurationRow row) {
    // Goes to the plain value list instead of Times, which is what keeps equal times from being
    // merged into one.
    return Append("\n", GetColoredDiscriptor(label),
                  AppendValuesAndHighlight(tables_.Levels(row), DownlightColor, level_));
}

SkillDescription& SkillDescription::Percentages(std::string_view label, std::span<const int> percentages) {
    std::vector<std::string> texts;
    // The sign is joined to each number before highlighting, so it takes the same colour as its
    // number.
    for (const int percentage : percentages) texts.push_back(fmt::format("{}%", percentage));
    return Append("\n", GetColoredDiscriptor(label), AppendValuesAndHighlight(texts, DownlightColor, level_));
}

SkillDescription& SkillDescription::Cooldown(DurationRow row) {
    return Append("\n", CooldownDescriptor(), Times(row));
}

SkillDescription& SkillDescription::Modifier(KeshServer::CharacterAttributesEnum attribute) {
    // The double line break leaves an empty line between this entry and the one before.
    return Append("\n\n", GetColoredDiscriptor(SkillModifierDescriptor), ModifierWithColor(attribute));
}

SkillDescription& SkillDescription::Requires(std::string_view requirement) {
    return Append("\n\n", GetColoredDiscriptor(RequiresDescriptor), requirement);
}

SkillDescription& SkillDescription::Append(std::string_view separator, const std::string& label,
                                           std::string_view value) {
    // The separator goes only between entries, so whichever call comes first starts the text
    // without a line break, even Modifier or Requires.
    if (!text_.empty()) text_ += separator;
    text_ += label;
    // The characters are copied here, so callers may pass views of temporary strings.
    text_ += value;
    return *this;
}

std::string SkillDescription::Times(DurationRow row) const {
    return KeshServer::Utilities::AppendTimesAndHightlight(tables_.Levels(row), DownlightColor, level_);
}

}  // namespace tavo
