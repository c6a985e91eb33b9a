/*
 * Ranks the player's town against the neighbours' and pays a prize when the contest runs out. The
 * ranking is worked out anew from current town values for each view and at closing, so no
 * standings are stored. CloseContest returns at once while the contest runs, and otherwise pays,
 * records the result and sets the next end.
 */
#include "server/content/world.h"
#include "server/rules/account/account.h"
#include "server/rules/purse.h"
#include "server/rules/town/bonuses.h"

namespace tavo::server {
namespace {

List<LeaderboardViewEntry> Ranking(const Player& player) {
    List<LeaderboardViewEntry> entries;
    const auto enter = [&entries](const PublicDetails& details, int64_t value) {
        entries.push_back(std::make_shared<LeaderboardViewEntry>(
            LeaderboardViewEntry{std::make_shared<PublicDetails>(details), value}));
    };
    enter(player.Details, TownValueOf(player));
    for (const Neighbour& neighbour : player.World.Neighbours) enter(neighbour.Details, neighbour.TownValue);
    // Highest value first. The sort is not stable, so the order among equal values is unspecified.
    std::ranges::sort(entries, std::greater{}, [](const auto& entry) { return entry->UserMapValue; });
    return entries;
}

}  // namespace

LeaderboardUpdate LeaderboardOf(const Player& player) {
    return {player.LastContest, std::make_shared<Leaderboard>(Leaderboard{
                                    .Tier = 1,
                                    .ExpirationTS = player.ContestEndsAt,
                                    .PrizeValues = player.World.Economy.ContestDiamonds,
                                    .PrizeType = LeaderboardPrizeType::Diamonds,
                                    .ViewEntries = Ranking(player),
                                })};
}

void Handle(Player& player, const LeaderboardRequest&) {
    player.Changed |= DataToUpdate::Leaderboard;
}

void CloseContest(Player& player) {
    if (player.Now < player.ContestEndsAt) return;
    const Economy& economy = player.World.Economy;
    const List<LeaderboardViewEntry> ranking = Ranking(player);
    // Ranking enters the player too, so the search finds an entry. The position counts from 0,
    // which makes the leader's prize the first of ContestDiamonds.
    const auto own = std::ranges::find_if(
        ranking, [&player](const auto& entry) { return entry->PublicDets->PublicId == player.Details.PublicId; });
    const int position = static_cast<int>(own - ranking.begin());
    player.LastContest = std::make_shared<LeaderboardResult>(LeaderboardResult{
        .Consumed = true,
        .PublicUserId = player.Details.PublicId,
        .Position = position,
        .Prize = ValueAt(economy.ContestDiamonds, position),
        .PrizeType = LeaderboardPrizeType::Diamonds,
        .Created = player.ContestEndsAt,
    });
    Grant(player, {.Diamonds = player.LastContest->Prize});
    // Has to follow the result above, which keeps the old end as Created. Counting from Now skips
    // contests missed meanwhile: with an end at 1000, a length of 600 and Now at 5000, one prize
    // is paid and the next end is 5600.
    player.ContestEndsAt = player.Now + economy.ContestSeconds;
    player.Changed |= DataToUpdate::Leaderboard;
}

}  // namespace tavo::server
