#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>

#include "protocol/records/arena_configuration.h"

namespace tavo {

// A skill names the rows of its three tables with these; a row holds one value for each level.

/// Whole amounts.
struct BaseValueRow {
    size_t Index;
};

/// Factors and shares, where 0.25 is 25 %.
struct ModifierRow {
    size_t Index;
};

/// Seconds.
struct DurationRow {
    size_t Index;
};

/// One number for all levels: the first of its row.
template <class Row>
struct SkillSetting {
    Row Source;
    float Default;
};

/// The numbers that the server gives one skill. What is missing reads as a default, with one log line for the skill.
class SkillTables {
public:
    explicit SkillTables(int skillId);

    /// Never empty: a missing row is all zeros.
    std::span<const int> Levels(BaseValueRow row) const;
    std::span<const float> Levels(ModifierRow row) const;
    std::span<const float> Levels(DurationRow row) const;

    /// A level beyond the row reads as the nearest one.
    template <class Row>
    auto At(Row row, int level) const {
        const auto levels = Levels(row);
        const int nearest = std::clamp(level, 0, static_cast<int>(levels.size()) - 1);
        if (nearest != level) ReportGap();
        return levels[nearest];
    }

    template <class Row>
    float At(SkillSetting<Row> setting, int /*level*/) const {
        const auto first = At(setting.Source, 0);
        return Has(setting.Source) ? static_cast<float>(first) : setting.Default;
    }

    KeshServer::NumberRows<int> BaseValues;
    KeshServer::NumberRows<float> Modifiers;
    KeshServer::NumberRows<float> Durations;

private:
    bool Has(BaseValueRow row) const { return Has(BaseValues, row.Index); }
    bool Has(ModifierRow row) const { return Has(Modifiers, row.Index); }
    static bool Has(const auto& table, size_t index) { return index < table.size() && !table[index].empty(); }

    template <class Number>
    std::span<const Number> RowOrZeros(const KeshServer::NumberRows<Number>& table, size_t index) const;
    void ReportGap() const;

    int skillId_;
    mutable bool gapReported_ = false;
};

}  // namespace tavo
