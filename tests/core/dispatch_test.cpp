/*
 * Checks how StaticManager handles messages given to OnData: what it stores, in which order it
 * tells the layers above, and how a running first build holds back later maps. TownLog plays
 * terrain, buildings and guide at once, so its single Calls list shows the order across all three.
 * It keeps a build's completion until the test calls FinishBuild, which lets further messages
 * arrive while the build is still under way.
 */
#include <gmock/gmock.h>

#include "base/server_time.h"
#include "core/hub/static_manager.h"
#include "engine/platform/local_settings.h"
#include "protocol/messages/responses.h"
#include "protocol/records/placements.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tavo::KeshServer {
namespace {

/// Stands for everything above the hub, and notes what it is told.
struct TownLog : Component, TerrainBuilder, PlacementBuilder, TownGuide {
    std::vector<std::string> Calls;
    std::function<void()> FinishBuild;
    bool TerrainThrows = false;

    void GenerateTerrainFromData(const DataUpdate&, bool firstTime) override {
        if (TerrainThrows) throw std::runtime_error("no terrain");
        if (firstTime) Calls.emplace_back("first terrain");
    }
    void UpdateBuildings(const List<MapPlacement>& placements, const List<Building>&,
                         std::function<void()> completion) override {
        Calls.push_back(fmt::format("build {}", placements.size()));
        // A build that brings no completion leaves the stored one alone.
        if (completion) FinishBuild = std::move(completion);
    }
    void OnMessage(const MessagePtr&) override { Calls.emplace_back("message"); }
    void OnGameShowing() override { Calls.emplace_back("showing"); }
};

class MessageDispatch : public test::EngineTest {
protected:
    MessageDispatch() {
        hub.Terrain = town;
        hub.Buildings = town;
        hub.Guide = town;
        hub.LoadingPanel = SceneObject::Create("LoadingPanel");
    }

    // The number of trees identifies a map, since the log notes only how many placements a build
    // received. Zero gives a map that is present but empty.
    static std::shared_ptr<DataUpdate> MapWith(int trees) {
        auto update = std::make_shared<DataUpdate>();
        update->Map = std::make_shared<MapData>();
        for (int i = 0; i < trees; ++i) update->Map->MapPlacements.push_back(std::make_shared<Tree>());
        return update;
    }

    StaticManager& hub = *StaticManager::Instance();
    TownLog& town = hub.Object().Add<TownLog>();
};

TEST_F(MessageDispatch, OnlyTheNewestMapWaitsForTheFirstBuild) {
    // Map 1 starts the first build. Maps 2 and 3 have to wait, and 3 replaces 2, so "build 2"
    // never appears in the log.
    for (const int trees : {1, 2, 3}) hub.OnData(MapWith(trees));
    // Has no effect yet, because the panel must cover the town until the first build completes.
    hub.HideLoadingPanel();
    EXPECT_TRUE(hub.LoadingPanel->IsActive());

    town.FinishBuild();
    EXPECT_FALSE(hub.LoadingPanel->IsActive());
    hub.OnData(MapWith(4));
    hub.OnData(MapWith(0));
    // The guide hears of each message at once, even while its map waits. The waiting map is built
    // when the first build finishes, before "showing". The later empty map brings a message but no
    // build.
    EXPECT_THAT(town.Calls, testing::ElementsAre("first terrain", "build 1", "message", "message", "message", "build 3",
                                                 "showing", "build 4", "message", "message"));
}

TEST_F(MessageDispatch, AFirstMapCompletesWithoutPlacementsOrTerrain) {
    const test::LogCapture log;
    town.TerrainThrows = true;
    const auto update = MapWith(0);
    update->Quests = std::make_shared<OrderQuests>();
    hub.OnData(update);
    // Also proves that an empty first map is handed to the builder: without that call FinishBuild
    // would be an empty function, and calling it would throw.
    town.FinishBuild();

    EXPECT_TRUE(hub.FirstTimeDone);
    EXPECT_EQ(hub.Quests, update->Quests);
    EXPECT_EQ(log.Count("no terrain"), 1);
}

TEST_F(MessageDispatch, AbsentPartsStayAndTheDiffComesFirst) {
    hub.OnData(MapWith(1));
    const auto oldInventory = hub.Inventory;
    std::shared_ptr<MapInventory> seenWithDiff;
    // The listener notes which inventory the hub holds at that moment. It must be the old one, so
    // that listeners can compare the diff with the state before it.
    hub.OnDataDiffUpdated.Add([&](const DataUpdateDiff&) { seenWithDiff = hub.Inventory; });
    const auto update = std::make_shared<DataUpdate>();
    update->Inventory = std::make_shared<MapInventory>(MapInventory{.LastProcessingTime = 5000});
    hub.OnData(update);
    EXPECT_EQ(seenWithDiff, oldInventory);
    EXPECT_EQ(hub.Inventory, update->Inventory);
    // Storing an inventory also sets the clock from its LastProcessingTime.
    EXPECT_EQ(Utilities::GetCurrentTS(), 5000);
    // The second update carried no map, so the first one's map has to survive.
    EXPECT_TRUE(hub.Map);

    // Set beforehand so that the battle-only update can be seen to leave it in place.
    const auto hero = hub.ArenaData->ArenaChar = std::make_shared<ArenaCharacter>();
    const auto battle = std::make_shared<ArenaDataUpdate>();
    battle->BattleData = std::make_shared<ArenaBattleData>();
    hub.OnData(battle);
    EXPECT_EQ(hub.ArenaData->BattleData, battle->BattleData);
    EXPECT_EQ(hub.ArenaData->ArenaChar, hero);
}

TEST_F(MessageDispatch, AMessageThatBeliesItsIdGoesNowhere) {
    const test::LogCapture log;
    // Declared as MessagePtr, like ping, because the braced list in the loop needs one common
    // element type.
    const MessagePtr update = MapWith(1);
    update->MessId = MessageIdentifier::AuthRes;
    const MessagePtr ping = std::make_shared<PingResponse>();
    ping->MessId = MessageIdentifier::DataUpdate;
    for (const MessagePtr& message : {update, ping, std::make_shared<MessageWrapper>()}) hub.OnData(message);

    EXPECT_FALSE(hub.Map);
    EXPECT_THAT(town.Calls, testing::IsEmpty());
    // One warning for each: an update labelled AuthRes, a ping labelled DataUpdate, and a bare
    // wrapper. Neither the id nor the type is enough alone; they have to agree.
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 3);
}

}  // namespace
}  // namespace tavo::KeshServer
