/*
 * Carries the running leaderboard and the player's result in a finished one, bundled in a single
 * update. The two halves are separate pointers, so either can be absent. Entries and prizes are
 * parallel by rank, while a result keeps its own copy of the prize and its type and can be read
 * without the board.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/server_time.h"
#include "protocol/records/user.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

enum class LeaderboardPrizeType { Coins = 0, Diamonds = 1, Dirov = 2 };

struct LeaderboardViewEntry {
    std::shared_ptr<PublicDetails> PublicDets;
    int64_t UserMapValue = 0;  ///< The value of the player's town: the score.

    void Fields(auto& field) {
        field("PublicDets", PublicDets);
        field("UserMapValue", UserMapValue);
    }
};

struct Leaderboard {
    // Starts at -1, so that tier 0 is not mistaken for one that was never set.
    int Tier = -1;
    int64_t ExpirationTS = 0;                    ///< Unix seconds.
    // Index 2 is the prize for third place. The list can be null, and its length is not tied to
    // that of ViewEntries.
    Nullable<std::vector<int64_t>> PrizeValues;  ///< First place first.
    LeaderboardPrizeType PrizeType = LeaderboardPrizeType::Coins;
    List<LeaderboardViewEntry> ViewEntries;  ///< In rank order.

    void Fields(auto& field) {
        field("Tier", Tier);
        field("ExpirationTS", ExpirationTS);
        field("PrizeValues", PrizeValues);
        field("PrizeType", PrizeType);
        field("ViewEntries", ViewEntries);
    }
};

/// How the player did in a finished leaderboard.
struct LeaderboardResult {
    bool Consumed = false;  ///< The prize has been collected.
    NullableText PublicUserId;
    // The default 0 is also first place, so it does not by itself show that a position was
    // received.
    int Position = 0;  ///< Counted from 0.
    int64_t Prize = 0;
    LeaderboardPrizeType PrizeType = LeaderboardPrizeType::Coins;
    // Read from the clock each time a result is constructed, and kept unless a visitor of Fields
    // overwrites it.
    int64_t Created = Utilities::GetCurrentTS();
    NullableText LeaderboardId;

    void Fields(auto& field) {
        field("Consumed", Consumed);
        field("PublicUserId", PublicUserId);
        field("Position", Position);
        field("Prize", Prize);
        field("PrizeType", PrizeType);
        field("Created", Created);
        field.ClientOnly("LeaderboardId", LeaderboardId);
    }
};

struct LeaderboardUpdate {
    std::shared_ptr<LeaderboardResult> LastResults;
    std::shared_ptr<Leaderboard> ActiveLeaderboard;

    void Fields(auto& field) {
        field("LastResults", LastResults);
        field("ActiveLeaderboard", ActiveLeaderboard);
    }
};

}  // namespace tavo::KeshServer
