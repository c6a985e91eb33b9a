/*
 * Sums the bonuses and rates of placed buildings by looking up each one's id and level in the
 * catalogue, and writes the totals in place of the words of a template.
 */
#include "town_ui/profile/town_statistics.h"

#include <gtest/gtest.h>

#include "core/hub/server_state.h"

namespace tavo {
namespace {

using KeshServer::Building;

TEST(TownStatistics, SumTheCatalogueEntriesOfThePlacedLevels) {
    ServerState state;
    state.Map = std::make_shared<KeshServer::MapData>();
    const auto building = [](int id, int level) {
        auto made = std::make_shared<Building>();
        made->BuildingId = id;
        made->BuildingLevel = level;
        return made;
    };
    const auto offer = [&](int id, int level, KeshServer::QuestBonusInfo bonus, int64_t stone) {
        Building& entry = *state.AvailableBuildings.emplace_back(building(id, level));
        entry.QuestBonus = std::make_shared<KeshServer::QuestBonusInfo>(bonus);
        entry.Gathering = std::make_shared<KeshServer::GatheringInfo>();
        entry.Gathering->RatesPerTick = {1, stone};
    };
    offer(1, 0, {.GoldBonus = 9, .XpBonus = 9}, 900);
    offer(1, 1, {.GoldBonus = 0.53f, .XpBonus = 0.05f}, 20);
    offer(2, 0, {.XpBonus = 0.1f}, 3);
    // Building 2 at level 5 has no catalogue entry, so it counts as a building but adds nothing.
    // Building 1 is placed at level 1, so its level 0 offer of 900 must stay out.
    state.Map->MapPlacements = {building(1, 1), building(2, 0), building(2, 5)};

    // XP is 0.05 + 0.1 = 15%, and RESB is 20 + 3. The float nearest 0.53 lies just below it, so
    // dropping the fraction gives 52.
    EXPECT_EQ(FillTownStatistics("BUILDINGS XPBONUS GOLDBONUS RESA RESB RESC RESB SEGS CRAFTINGQ", state),
              "3 15 52 2 23 0 23 0 0");
}

}  // namespace
}  // namespace tavo
