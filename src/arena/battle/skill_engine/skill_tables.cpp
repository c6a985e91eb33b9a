/*
 * Gives safe-to-index rows of a skill's numbers, putting zeros in place of rows that are absent or
 * empty and logging the gap once.
 */
#include "arena/battle/skill_engine/skill_tables.h"

#include <array>
#include <utility>

#include "engine/core/log.h"

namespace tavo {
namespace {

constexpr size_t kUsualLevelCount = 5;

}  // namespace

// Durations starts with one row of five zeros, so row 0 reads as zeros without a gap being
// reported.
SkillTables::SkillTables(int skillId) : Durations{std::vector<float>(kUsualLevelCount)}, skillId_(skillId) {}

template <class Number>
std::span<const Number> SkillTables::RowOrZeros(const KeshServer::NumberRows<Number>& table, size_t index) const {
    if (Has(table, index)) return table[index];
    ReportGap();
    // Static, so the returned span stays valid after the call.
    static constexpr std::array<Number, kUsualLevelCount> kZeros{};
    return kZeros;
}

std::span<const int> SkillTables::Levels(BaseValueRow row) const {
    return RowOrZeros(BaseValues, row.Index);
}

std::span<const float> SkillTables::Levels(ModifierRow row) const {
    return RowOrZeros(Modifiers, row.Index);
}

std::span<const float> SkillTables::Levels(DurationRow row) const {
    return RowOrZeros(Durations, row.Index);
}

void SkillTables::ReportGap() const {
    // The exchange sets the flag and yields its old value, so only the first gap logs.
    if (!std::exchange(gapReported_, true)) Log::Warning("The server's values for skill {} are incomplete", skillId_);
}

}  // namespace tavo
