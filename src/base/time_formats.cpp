/*
 * Writes spans of seconds as clock-like countdowns or as rough ages in words. Both are measured
 * against GetCurrentTS, with subtraction that saturates, so extreme timestamps cannot overflow.
 */
#include "base/time_formats.h"

#include <cstdlib>

#include <fmt/format.h>

#include "base/server_time.h"
#include "engine/core/numbers.h"

namespace tavo::KeshServer {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// Months of 30 days and years of 365 make the ages approximate: 364 days are "12 months ago".
constexpr int64_t kMonth = 30 * kDay;
constexpr int64_t kYear = 365 * kDay;

std::string Ago(int64_t count, std::string_view unit) {
    return fmt::format("{} {}{} ago", count, unit, count == 1 ? "" : "s");
}

}  // namespace

std::string Utilities::ToTimeLeft(int64_t timestamp) {
    return EngineExtensions::ToTimeLeft(timestamp, false);
}

std::string Utilities::ToTimeAgo(int64_t timestamp) {
    const int64_t span = SaturatingSubtract(GetCurrentTS(), timestamp);
    if (span > kYear) return "Over a year ago";
    if (span >= kMonth) return Ago(span / kMonth, "month");
    // A span of zero is counted in days too, so the present reads "0 days ago" rather than "0
    // seconds ago".
    if (span >= kDay || span < 1) return Ago(span / kDay, "day");
    if (span >= kHour) return Ago(span / kHour, "hour");
    if (span >= kMinute) return Ago(span / kMinute, "minute");
    return Ago(span, "second");
}

std::string EngineExtensions::ToTime(int64_t seconds, bool fullHours) {
    std::string shortForm =
        fmt::format("{:02}:{:02}", std::abs(seconds % kHour) / kMinute, std::abs(seconds % kMinute));
    // Without fullHours the whole days are dropped before the hours are taken: 108307 seconds give
    // "06:05:07", but "30:05:07" with it.
    const int64_t hours = fullHours ? seconds / kHour : std::abs(seconds % kDay) / kHour;
    if (hours == 0) return shortForm;
    // The inner braces take the minimum width from the arguments: 5 hours are "05" on the clock
    // and "5" as full hours.
    return fmt::format("{:0{}}:{}", hours, fullHours ? 1 : 2, shortForm);
}

std::string EngineExtensions::ToTimeLeft(int64_t timestamp, bool fullHours) {
    return ToTime(SaturatingSubtract(timestamp, Utilities::GetCurrentTS()), fullHours);
}

}  // namespace tavo::KeshServer
