#pragma once

#include <string>
#include <unordered_map>

namespace tavo {

/// What each hero of one battle dealt, took and healed, by public id.
class BattleStatsRecorder {
public:
    using Totals = std::unordered_map<std::string, int>;

    void RecordDamageDone(const std::string& publicUserId, int damage) {
        Record(DamageDoneStats, publicUserId, damage);
    }
    void RecordDamageTaken(const std::string& publicUserId, int damage) {
        Record(DamageReceivedStats, publicUserId, damage);
    }
    void RecordHealingDone(const std::string& publicUserId, int healing) {
        Record(HealingDoneStats, publicUserId, healing);
    }

    int GetDamageDone(const std::string& publicUserId) const { return TotalOf(DamageDoneStats, publicUserId); }
    int GetDamageReceived(const std::string& publicUserId) const { return TotalOf(DamageReceivedStats, publicUserId); }
    int GetHealingDone(const std::string& publicUserId) const { return TotalOf(HealingDoneStats, publicUserId); }
    int GetMaxValue() const { return MaxValueRecorded; }

    bool operator==(const BattleStatsRecorder&) const = default;

    Totals DamageDoneStats;
    Totals DamageReceivedStats;
    Totals HealingDoneStats;
    int MaxValueRecorded = 0;  ///< The largest total of any kind, so that all bars share one scale.

private:
    void Record(Totals& totals, const std::string& publicUserId, int amount);
    static int TotalOf(const Totals& totals, const std::string& publicUserId);
};

}  // namespace tavo
