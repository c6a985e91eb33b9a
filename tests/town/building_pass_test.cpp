/*
 * Checks how the buildings manager brings the scene in line with each new map: what it keeps,
 * replaces and removes, how much it spawns in a frame, and what becomes of calls that overlap.
 * Show hands over a map and returns with the pass done, so results can be read straight after it.
 * Where the frames themselves matter, the tests call UpdateBuildings and step on their own.
 */
#include <gmock/gmock.h>

#include "base/server_time.h"
#include "core/promotion/news_manager.h"
#include "tests/support/log_capture.h"
#include "tests/town/bare_town.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using BuildingPass = test::BareTown;

TEST_F(BuildingPass, AddsKeepsUpgradesMovesAndRemoves) {
    const auto turned = House({10, 20});
    turned->Orientation = KeshServer::PlacementOrientation::East;
    // Two houses on the same place count as two, and the tree is not a building, which makes five.
    Show({House({1, 2}), turned, House({5, 0}), House({9, 0}), House({9, 0}), std::make_shared<KeshServer::Tree>()});
    ASSERT_EQ(manager.SpawnedBuildings.size(), 5u);
    // A place is {z, x} from 256, plus half the footprint: x is 256 + 2 + 1.5 and z is 256 + 1 +
    // 1.
    EXPECT_EQ(Spawned(0).Object().Position(), Vector3(259.5f, 1.62f, 258));
    // Facing east swaps the sides, so x is 256 + 20 + 1 and z is 256 + 10 + 1.5.
    EXPECT_EQ(Spawned(1).Object().Position(), Vector3(277, 1.62f, 267.5f));
    EXPECT_NEAR(Spawned(1).PartsHolder->EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(catalogue[0]->Position, Vector2Int(0)) << "the catalogue is copied, not changed";
    const auto before = manager.SpawnedBuildings;

    Show({House({1, 2}), House({10, 20}, 1), House({6, 0}), House({9, 0})});
    std::vector<bool> kept;
    // The copied entries refer to their objects without keeping them alive, so a reference that
    // has become empty marks a building that was destroyed.
    for (const SpawnedBuildingData& spawned : before) kept.push_back(!!spawned.SpawendObject);
    // Unchanged houses keep their object. The upgraded one and the one that went from {5, 0} to
    // {6, 0} are spawned anew, and of the pair on {9, 0} just one is still wanted. New entries
    // come after the two that were kept, hence the indices 2 and 3 below.
    EXPECT_THAT(kept, ElementsAre(true, false, false, true, false));
    EXPECT_EQ(Spawned(2).BuildingData.OriginalBuildingData->BuildingLevel, 1);
    EXPECT_EQ(Spawned(3).BuildingData.Position, Vector2Int(6, 0));

    Show({});
    EXPECT_EQ(manager.BuildingsParent->ChildCount(), 0);
}

TEST_F(BuildingPass, SpawnsFiveInAFrameOrOneWhileTheNewsAreOpen) {
    const auto countsByFrame = [&] {
        Show({});
        manager.UpdateBuildings(BuildingsManager::Placements(12, House({0, 0})), catalogue, {});
        std::vector<size_t> counts;
        // The count is taken before each step, so the first is the one right after the call,
        // before a frame has run.
        for (; counts.size() < 4; Step()) counts.push_back(manager.SpawnedBuildings.size());
        return counts;
    };
    EXPECT_THAT(countsByFrame(), ElementsAre(0, 5, 10, 12));
    NewsManager& news = *NewsManager::Instance();
    Step();
    // A bare object will do as the panel: while it is there, a frame spawns one building instead
    // of five.
    news.NewsPanel = SceneObject::Create("News");
    EXPECT_THAT(countsByFrame(), ElementsAre(0, 1, 2, 3));
}

TEST_F(BuildingPass, OfTheCallsDuringAPassOnlyTheLastRunsAndOnlyAfterIt) {
    std::vector<std::pair<int, size_t>> finished;
    for (const int count : {7, 1, 2, 3}) {
        manager.UpdateBuildings(BuildingsManager::Placements(count, House({0, 0})), catalogue,
                                [&, count] { finished.emplace_back(count, manager.SpawnedBuildings.size()); });
    }
    Step(20);
    EXPECT_THAT(finished, ElementsAre(testing::Pair(7, 7), testing::Pair(3, 3)));
}

TEST_F(BuildingPass, SkipsWhatTheCataloguesLackAndGoesOn) {
    catalogue.push_back(House({0, 0}, 2));
    const auto quest = std::make_shared<KeshServer::QuestPlacement>(0);
    quest->XSize = 2;
    quest->YSize = 4;
    const test::LogCapture log;
    // Two of the five placements come through, the house on {4, 4} and the quest of kind 0. The
    // other three cost a warning each and must not stop the pass.
    Show({House({0, 0}, 2), House({0, 0}, 9), House({4, 4}), std::make_shared<KeshServer::QuestPlacement>(8), quest});
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 3u);
    EXPECT_EQ(manager.SpawnedBuildings.size(), 1u);
    ASSERT_EQ(manager.SpawnedQuestPlacements.size(), 1u);

    const Ref<SceneObject> tent = manager.SpawnedQuestPlacements[0].SpawnedObject;
    Show({quest});
    ASSERT_TRUE(tent);
    // XSize runs along z and YSize along x, so the middle is x 256 + 4 / 2 and z 256 + 2 / 2.
    EXPECT_EQ(tent->Position(), Vector3(258, 1.62f, 257));
    Show({});
    EXPECT_FALSE(tent);
}

TEST_F(BuildingPass, TheScaffoldGoesASecondEarlyEvenIfALateMapPutsItBack) {
    const auto house = House({0, 0});
    house->CompletionTS = KeshServer::Utilities::GetCurrentTS() + 10;
    Show({house});
    // The scaffold is due to go after 9 seconds, so the checks at 8.8 and 9.1 stand on either side
    // of that.
    StepSeconds(8.8f);
    EXPECT_TRUE(Spawned().UnderConstructionSpawn->IsActive());
    StepSeconds(0.3f);
    EXPECT_FALSE(Spawned().UnderConstructionSpawn->IsActive());

    StepSeconds(1);
    ASSERT_EQ(house->CompletionTS, KeshServer::Utilities::GetCurrentTS());
    // Called directly because the scaffold comes back at once and is gone again two frames later,
    // which Show would step past.
    manager.UpdateBuildings({house}, catalogue, {});
    EXPECT_EQ(Spawned().State, BuildingState::UnderConstruction);
    Step(2);
    EXPECT_EQ(Spawned().State, BuildingState::Built);
}

}  // namespace
}  // namespace tavo
