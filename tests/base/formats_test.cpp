/*
 * Pins down the server clock and the texts made from times, amounts, ranks and per-level values.
 * The clock is set by SyncTime and then advances with the device, and records read it on threads
 * other than the engine's. The countdown and time-ago cases build their timestamps from the
 * current time, so both sides share one clock.
 */
#include <ctime>
#include <limits>
#include <thread>

#include "base/number_formats.h"
#include "base/server_time.h"
#include "base/time_formats.h"
#include "protocol/records/leaderboard.h"
#include "protocol/records/quests.h"
#include "tests/support/engine_test.h"

namespace tavo::KeshServer {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

using Formats = test::EngineTest;

// A repeated timestamp must not set the clock back: the second 1000 is ignored and the 5 seconds
// passed still count. At the largest timestamp the clock stays there instead of overflowing.
TEST_F(Formats, ServerTimeFollowsTheDeviceBetweenDistinctTimestamps) {
    Utilities::SyncTime(1000);
    engine.Step(5);
    Utilities::SyncTime(1000);
    EXPECT_EQ(Utilities::GetCurrentTS(), 1005);

    Utilities::SyncTime(std::numeric_limits<int64_t>::max());
    engine.Step(5);
    EXPECT_EQ(Utilities::GetCurrentTS(), std::numeric_limits<int64_t>::max());
}

/// Runs `read` on a thread of its own, as the socket's thread reads records.
template <class Read>
auto AwayFromTheEngine(Read read) {
    decltype(read()) value{};
    // The lambda writes to a local by reference, which is sound only because join waits for the
    // thread before the value is returned.
    std::thread([&] { value = read(); }).join();
    return value;
}

TEST_F(Formats, RecordsMadeOnAnyThreadTakeTheServersTime) {
    constexpr int64_t kServerTime = 2'000'000'000;
    Utilities::SyncTime(kServerTime);
    EXPECT_NEAR(AwayFromTheEngine(Utilities::GetCurrentTS), kServerTime, 2);
    EXPECT_NEAR(AwayFromTheEngine([] { return OrderQuest{}.TimeCreated; }), kServerTime, 2);
    EXPECT_NEAR(AwayFromTheEngine([] { return MapQuest{}.TimeCreated; }), kServerTime, 2);
    EXPECT_NEAR(AwayFromTheEngine([] { return LeaderboardResult{}.Created; }), kServerTime, 2);
}

TEST(ServerTime, StartsAfreshWithEachEngine) {
    {
        // The scope ends the engine, and the synced time with it, so the clock must then agree
        // with the device's again.
        const Engine engine;
        Utilities::SyncTime(2'000'000'000);
    }
    EXPECT_NEAR(AwayFromTheEngine(Utilities::GetCurrentTS), std::time(nullptr), 2);
}

TEST_F(Formats, Countdowns) {
    // Plain leaves out whole days and the sign: 30 hours and 307 seconds becomes 06:05:07, and
    // exactly one day becomes 00:00. FullHours keeps both, as 30:05:07 and -25:03:07.
    const struct {
        int64_t Span;
        const char* Plain;
        const char* FullHours;
    } cases[] = {
        {309, "05:09", "05:09"},
        {kHour - 1, "59:59", "59:59"},
        {kHour, "01:00:00", "1:00:00"},
        {kDay, "00:00", "24:00:00"},
        {30 * kHour + 307, "06:05:07", "30:05:07"},
        {-25 * kHour - 187, "01:03:07", "-25:03:07"},
    };
    for (const auto& [span, plain, fullHours] : cases) {
        EXPECT_EQ(Utilities::ToTimeLeft(Utilities::GetCurrentTS() + span), plain);
        EXPECT_EQ(EngineExtensions::ToTimeLeft(Utilities::GetCurrentTS() + span, true), fullHours);
    }
}

TEST_F(Formats, TimeAgo) {
    // Units are rounded down and a month counts as 30 days, so 365 days are 12 months and one
    // second short of 4 hours is 3 hours. Zero and times still to come both read "0 days ago".
    const std::pair<int64_t, const char*> cases[] = {
        {366 * kDay, "Over a year ago"},
        {365 * kDay, "12 months ago"},
        {30 * kDay, "1 month ago"},
        {29 * kHour, "1 day ago"},
        {4 * kHour - 1, "3 hours ago"},
        {60, "1 minute ago"},
        {2, "2 seconds ago"},
        {0, "0 days ago"},
        {-90, "0 days ago"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(Utilities::ToTimeAgo(Utilities::GetCurrentTS() - span), text);
}

TEST_F(Formats, AmountsAndRanks) {
    // The smallest value has no positive counterpart in 64 bits, so it catches formatting that
    // simply negates the amount.
    const std::pair<int64_t, const char*> amounts[] = {
        {0, "0"},
        {-150, "-150"},
        {-1500, "-1,500"},
        {123456, "123,456"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [amount, text] : amounts) EXPECT_EQ(Utilities::ToMoneyFormat(amount), text);

    // Each expected text is its own input, since stoi stops at the first letter. 11, 13, 111 and
    // 1012 take "th" despite their last digit.
    for (const char* rank : {"0th", "1st", "2nd", "3rd", "11th", "13th", "21st", "23rd", "101st", "111th", "1012th"}) {
        EXPECT_EQ(Utilities::ToRank(std::stoi(rank)), rank);
    }
}

TEST_F(Formats, PerLevelValuesDimAllButTheCurrentLevel) {
    // 0.4 * 255 = 102, which is 66 in hexadecimal. The level counts from 0, -1 dims nothing, and
    // times that are all equal shrink to one.
    const Color dim{0.4f, 0.4f, 0.4f};
    EXPECT_EQ(Utilities::AppendValuesAndHighlight(std::vector{10, 20, 30}, dim, 1),
              "<color=#666666>10</color> / 20 / <color=#666666>30</color>");
    EXPECT_EQ(Utilities::AppendTimesAndHightlight(std::vector{0.1f, 12.0f}, dim, -1), "0.1 / 12");
    EXPECT_EQ(Utilities::AppendTimesAndHightlight(std::vector{1.5f, 1.5f}, dim, 1), "1.5");
}

}  // namespace
}  // namespace tavo::KeshServer
