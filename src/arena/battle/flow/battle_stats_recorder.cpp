/*
 * Adds up amounts per hero and keeps the largest total reached in any table.
 */
#include "arena/battle/flow/battle_stats_recorder.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace tavo {

void BattleStatsRecorder::Record(Totals& totals, const std::string& publicUserId, int amount) {
    int& total = totals[publicUserId];
    total = SaturatingAdd(total, amount);
    MaxValueRecorded = std::max(MaxValueRecorded, total);
}

int BattleStatsRecorder::TotalOf(const Totals& totals, const std::string& publicUserId) {
    // Uses find, because operator[] would add an entry and so upset operator==.
    const auto total = totals.find(publicUserId);
    return total == totals.end() ? 0 : total->second;
}

}  // namespace tavo
