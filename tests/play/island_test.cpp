/*
 * Drives a town from the player's side, by touches or direct calls on its managers, and checks
 * that terrain, trees, buildings and navigation end up agreeing with the map held by the server.
 * Changes are made in the server's player through Prepare, or asked for by taps and confirmations,
 * and show in the client only after frames have been stepped, so most checks follow a Step, Wait
 * or WaitUntil. The town is reached through singletons that outlive no assumption about their
 * contents: buildings, trees and the land marker are looked up afresh, or held in a Ref that turns
 * false once the object is destroyed.
 */
#include <set>

#include "core/grid/coordinates.h"
#include "core/scene_flow/inter_scene_manager.h"
#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "core/scene_flow/tavo_scene_manager.h"
#include "core/settings/settings_manager.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/terrain/terrain.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "scenes/town/icon_catalogues.h"
#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/town_view.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"
#include "town/scenery/scenery.h"
#include "town/terrain/terrain_mod.h"
#include "town/terrain/terrain_ui.h"

namespace tavo {
namespace {

class Island : public test::GameFixture {
protected:
    static constexpr int kCottage = 1;
    // A ground position, so its y is the world's z. Server cells swap the axes: this spot, x 236
    // and z 270, is cell (14, -20), which is z - 256 followed by x - 256.
    static constexpr Vector2 kMeadow{236, 270};
    static constexpr Vector3 kBay{280, 1.2f, 236};  ///< In segment (-1, 1).

    static BuildingsManager& Town() { return *BuildingsManager::Instance(); }
    // Null while no land is marked for sale, so tests use it both to find the marker and to show
    // that a tap made none.
    static SegmentHilighter* Marker() { return FindComponent<TerrainUI>()->spawnedHighlighter.Get(); }

    // Matches the root cell alone: another cell that the building covers finds nothing. Null means
    // that no building is rooted there, which is what the waits for a new building poll for.
    static BuildingsBehaviour* BuildingAt(Vector2Int root) {
        const auto found = std::ranges::find(Town().SpawnedBuildings, root, &SpawnedBuildingData::Position);
        return found == Town().SpawnedBuildings.end() ? nullptr : found->BuildingBehaviour.Get();
    }

    // Steps one frame for each tree that the owned segments could hold, so that a pass spread over
    // frames can finish, then returns what grew. The set makes two passes comparable whatever
    // their order, and the yaw is compared exactly, so growth has to repeat to the last bit.
    std::set<std::tuple<int, int, std::string, float>> GrownTrees() {
        player.Step(Town().MaxTreesPerSegment * static_cast<int>(Hub().Map->MapSegments.size()));
        std::set<std::tuple<int, int, std::string, float>> trees;
        for (const auto& [cell, tree] : Town().SpawnedTrees)
            trees.emplace(cell.x, cell.y, tree->Name(), tree->EulerAngles().y);
        return trees;
    }
};

TEST_F(Island, ThePlayerPansZoomsAndBuysLandByTouch) {
    EnterTown();
    const SceneObject& eye = test::TownCamera().AttachedCamera->Object();
    const float startHeight = eye.Position().y;
    const Vector2 middle = player.PointOf(test::TownCamera().Object().Position());
    player.Pinch(middle, 0.5f);
    EXPECT_GT(eye.Position().y, startHeight + 5);
    // The bay may be too far off for one drag, so its place on screen is measured again before
    // each. If the land follows the finger, a bay 500 pixels to the right comes to 300, 100 and
    // then 0; within 50 pixels no drag is made.
    for (int drag = 0; drag < 4; ++drag) {
        const Vector2 way = glm::clamp(middle - player.PointOf(kBay), -200.0f, 200.0f);
        if (glm::length(way) > 50) player.Drag(middle, middle + way);
    }

    player.TapWorld(kBay);
    ASSERT_TRUE(Marker());
    // The marker stands at the middle of the segment, not at the tapped point: x is 276 although
    // the tap was at 280.
    EXPECT_EQ(Marker()->Object().Position(), Vector3(276, 1.45f, 236));
    EXPECT_EQ(player.Reads("LandPanel/Price"), "400");
    player.Screenshot("land_for_sale");
    player.Tap("LandPanel/Buy");

    // The purchase takes the map from 11 segments to 12 and the purse from 600 coins to 200. The
    // cells are free at once, while the ground is still rising.
    player.WaitUntil([] { return Hub().Map->MapSegments.size() == 12; });
    EXPECT_FALSE(Marker());
    EXPECT_EQ(ServerPlayer().Wallet.Coins, 200);
    EXPECT_LT(TerrainMod::Instance()->AttachedTerrain->Rise(), 1);
    EXPECT_EQ(TerrainMod::Instance()->AvailabilityGrid.At({-20, 20}), KeshServer::CellState::Free);
    // Navigation reaches the new land later than the map does, so the last tap waits for a
    // walkable point near the bay.
    player.WaitUntil([] { return NearestNavigationPoint(kBay, 1).has_value(); });
    player.TapWorld(kBay);
    EXPECT_FALSE(Marker()) << "it is land now";
}

TEST_F(Island, OnlyOpenWaterIsForSaleAndThePriceIsRedWhenTooDear) {
    // Exactly the price of the segment: 400 still counts as affordable, and 399 below does not.
    Prepare([](server::Player& owner) { owner.Wallet.Coins = 400; });
    EnterTown();
    const auto tap = [&](Vector3 point) {
        test::LookAt(player, {point.x + 4, point.z + 12}, 45);
        player.TapWorld(point);
        player.Step();
    };
    tap(kBay);
    EXPECT_EQ(Marker()->PriceValue->GetColor(), kWhite);
    // Besides testing owned water, this tap removes the first marker, so the one read after the
    // purse shrinks is new.
    tap({240, 1.2f, 238});
    EXPECT_FALSE(Marker()) << "the lake is owned";

    Prepare([](server::Player& owner) { owner.Wallet.Coins = 399; });
    tap(kBay);
    EXPECT_EQ(Marker()->PriceValue->GetColor(), Marker()->TooDearColor);
    player.Tap("LandPanel/Buy");
    player.Wait(0.2f);
    // The red price does not hold the request back. It is sent once, and the map keeps its 11
    // segments.
    EXPECT_EQ(server.Requests<KeshServer::BuySegmentRequest>().size(), 1u);
    EXPECT_EQ(Hub().Map->MapSegments.size(), 11u);
}

TEST_F(Island, TheLandPanelStaysWithinReachOfACloseCamera) {
    constexpr Vector3 kOffTheBeach{272, 1.2f, 241};  // Far from the middle of its segment.
    EnterTown();
    // The turn at the end of the body makes the second pass the upright one, under its own
    // screenshot name.
    for (const char* name : {"land_close", "land_close_upright"}) {
        test::LookAt(player, {kOffTheBeach.x, kOffTheBeach.z}, 8);
        player.TapWorld(kOffTheBeach);
        player.Wait(0.3f);
        EXPECT_TRUE(player.CanTap("LandPanel/Buy"));
        player.Screenshot(name);

        test::LookAt(player, {300, 280}, 8);
        player.Step();
        EXPECT_TRUE(player.CanTap("LandPanel/Buy")) << "even from behind the camera";
        player.Turn();
    }
}

TEST_F(Island, TheSameTreesGrowOnEveryStartAndMakeWayForBuildings) {
    EnterTown();
    const auto first = GrownTrees();
    EXPECT_GT(first.size(), 100u);
    // The set would merge two trees that share cell, name and yaw, so equal sizes show that there
    // are no such doubles.
    EXPECT_EQ(first.size(), Town().SpawnedTrees.size());
    EnterTown();
    EXPECT_EQ(GrownTrees(), first);

    // A copy, because the list may drop its entry when the building takes the cell; the copy's
    // reference then tells that the tree is gone.
    const SpawnedTreeData covered = Town().SpawnedTrees.back();
    Prepare([&](server::Player& owner) { server::AddBuilding(owner, kCottage, covered.KeshPosition); });
    player.WaitUntil([&] { return !covered.SpawnedObject; });

    // Lets growth settle first, so the list emptied below is not one that a running pass is still
    // filling. Closing the settings applies the new limit at once: no frame is stepped before the
    // check.
    GrownTrees();
    SettingsManager& settings = *SettingsManager::Instance();
    settings.MaxTrees = 0;
    settings.TreesChanged = true;
    settings.OnClosing();
    EXPECT_THAT(Town().SpawnedTrees, testing::IsEmpty());
}

TEST_F(Island, NoTreeGrowsWhereSomethingWasBuiltDuringItsPass) {
    EnterTown();
    GrownTrees();
    // Trees grow alike on every start, so the last one listed here marks a cell that the second
    // start reaches late in its pass. Building there straight after entering gets in ahead of the
    // tree.
    const Vector2Int last = Town().SpawnedTrees.back().KeshPosition;
    EnterTown();
    Prepare([&](server::Player& owner) { server::AddBuilding(owner, kCottage, last); });
    GrownTrees();
    EXPECT_EQ(std::ranges::count(Town().SpawnedTrees, last, &SpawnedTreeData::KeshPosition), 0);
}

TEST_F(Island, AMountainWaitsForNewLandBeforeItIsRaised) {
    EnterTown();
    const TerrainData& terrain = *TerrainMod::Instance()->tData;
    Prepare([](server::Player& owner) {
        owner.Placements.push_back(std::make_shared<KeshServer::Mountain>(Vector2Int(14, -20), 4));
    });
    player.Step(2);
    // The cell is already taken by the mountain while the ground above it keeps its plain height
    // of 1.6. Only the arrival of a segment lets the height change.
    EXPECT_EQ(TerrainMod::Instance()->AvailabilityGrid.At({14, -20}), KeshServer::CellState::LandformCentre);
    EXPECT_FLOAT_EQ(terrain.HeightAt(kMeadow), 1.6f);

    Prepare([](server::Player& owner) {
        owner.Segments.push_back(std::make_shared<KeshServer::MapSegment>(Vector2Int(-1, 1)));
    });
    player.Step(2);
    EXPECT_GT(terrain.HeightAt(kMeadow), 2);
}

TEST_F(Island, FollowsTheMapWhileItIsHiddenAndCoversTheSceneryUnderNewBuildings) {
    EnterTown();
    const auto pieces = FindComponent<Scenery>()->Object().Children();
    const auto tuft = std::ranges::find_if(
        pieces, [](const SceneObject* piece) { return piece->IsActive() && piece->Name() == "scenery/tuft"; });
    ASSERT_NE(tuft, pieces.end());
    const Ref<SceneObject> covered = *tuft;
    const Vector2Int root = KeshServer::Utilities::WorldToServerPositionInt(covered->Position());

    InterSceneManager::Instance()->MapObjectsSetActive(false);
    Prepare([&](server::Player& owner) {
        server::AddBuilding(owner, kCottage, root, 0, KeshServer::PlacementOrientation::East);
    });
    player.WaitUntil([&] { return BuildingAt(root) != nullptr; });
    // The building is created although the map is hidden, but it must stay inactive until the map
    // objects are shown again.
    EXPECT_FALSE(BuildingAt(root)->Object().IsActive());
    InterSceneManager::Instance()->MapObjectsSetActive(true);
    player.Step();
    EXPECT_NEAR(BuildingAt(root)->PartsHolder->EulerAngles().y, 90, 0.01f);
    EXPECT_FALSE(covered->IsActive());
    // The navigation surface is rebuilt after the building appears. No walkable point may remain
    // within 0.4 of its position, yet one within 3 must, so the hole is no larger than it needs to
    // be.
    player.WaitUntil([&] { return !NearestNavigationPoint(BuildingAt(root)->Object().Position(), 0.4f); });
    EXPECT_TRUE(NearestNavigationPoint(BuildingAt(root)->Object().Position(), 3));
}

TEST_F(Island, APreviewIsBuiltOnTheCellsThatItShows) {
    EnterTown();
    // The offset of 0.7 aims the camera between whole coordinates, so the preview has to settle on
    // cells by itself.
    test::LookAt(player, kMeadow + 0.7f, 30);
    Town().OnBuildingClicked(kCottage, 0);
    const Ref preview(Selectable::AllSelected().at(0)->Object().Get<BuildingsBehaviour>());
    preview->OnRotate(false);
    ASSERT_TRUE(preview->CanBeBuilt);
    // Read after the turn, since this is the place that the finished building must match. The
    // preview itself is destroyed, and a separate object takes its place at root (13, -21).
    const Vector3 shown = preview->Object().Position();

    const test::LogCapture log;
    preview->OnConfirmBuild();
    player.WaitUntil([] { return BuildingAt({13, -21}) != nullptr; });
    EXPECT_FALSE(preview);
    EXPECT_EQ(BuildingAt({13, -21})->Object().Position(), shown);
    EXPECT_EQ(BuildingAt({13, -21})->State, BuildingState::UnderConstruction);
    EXPECT_EQ(log.Count("Analytics: PlacedBuilding"), 1);
}

TEST_F(Island, TheServerDecidesOnAMove) {
    EnterTown();
    const Ref cottage(BuildingAt({-9, -5}));
    const Vector3 home = cottage->Object().Position();
    const auto move = [&](Vector3 to, int turns) {
        cottage->Object().Get<Selectable>()->Select();
        cottage->OnRelocate();
        cottage->Object().SetPosition(to);
        for (int turn = 0; turn < turns; ++turn) cottage->OnRotate(false);
        cottage->OnConfirmBuild();
        player.Wait(0.5f);
        EXPECT_THAT(Selectable::AllSelected(), testing::IsEmpty());
    };

    // The bay is water, so the server refuses and the cottage goes back to where it stood.
    move(kBay, 1);
    EXPECT_EQ(cottage->Object().Position(), home);
    EXPECT_NEAR(cottage->PartsHolder->EulerAngles().y, 90, 0.01f);

    move(home, 2);
    ASSERT_TRUE(cottage) << "one that is only turned stays";
    EXPECT_NEAR(cottage->PartsHolder->EulerAngles().y, 180, 0.01f);

    // One step back along z changes the root from (-9, -5) to (-10, -5). Unlike a turn on the
    // spot, that destroys the old object, so the moved cottage has to be looked up by its new
    // root.
    move(home - kForward, 0);
    EXPECT_FALSE(cottage);
    ASSERT_TRUE(BuildingAt({-10, -5}));
    EXPECT_EQ(BuildingAt({-10, -5})->Object().Position(), home - kForward);
}

TEST_F(Island, AMoveThatIsNeverAnsweredIsTakenBackByTheNextDeselection) {
    EnterTown();
    BuildingsBehaviour& cottage = *BuildingAt({-9, -5});
    const Vector3 home = cottage.Object().Position();
    cottage.Object().Get<Selectable>()->Select();
    cottage.OnRelocate();
    cottage.Object().SetPosition(home - kForward);
    // Stopped before the confirmation, so that no answer can arrive to settle the move.
    NetworkManager::Instance()->DisconnectAndStop();
    cottage.OnConfirmBuild();

    // A refresh with the unchanged map must leave the cottage alive, as the reference is used
    // again afterwards. The deselection is what puts it back.
    Town().UpdateBuildings(Hub().Map->MapPlacements, Hub().AvailableBuildings, {});
    Selectable::DeselectAll();
    EXPECT_EQ(cottage.Object().Position(), home);
}

TEST_F(Island, TheArenaButtonFetchesItsBundleAndLeavesNothingOfAPlacementOnScreen) {
    EnterTown();
    player.Screenshot("arena_mark");
    const SceneAssetBundleLoader& loader = *SceneAssetBundleLoader::Instance();
    const auto marksShown = [&] {
        return std::ranges::count_if(loader.ArenaLoader, [](const auto& mark) { return mark->IsActive(); });
    };
    // One mark shows while the arena's bundle has not been fetched; after the visit there is none.
    EXPECT_EQ(marksShown(), 1);
    Town().OnBuildingClicked(kCottage, 0);
    player.Step();
    // Proves that the placement's buttons were within reach, without which their absence in the
    // arena would show nothing.
    ASSERT_TRUE(player.CanTap("Placement/RotateLeft"));

    player.Tap("Buttons/Arena");
    player.WaitUntil([] { return Hub().InArena && !TavoSceneManager::Instance()->IsChangingScene(); });
    EXPECT_TRUE(loader.SceneBundle);
    EXPECT_FALSE(player.CanTap("Placement/RotateLeft"));

    player.Tap("ArenaTop/Leave");
    player.WaitUntil([] { return !TavoSceneManager::Instance()->IsChangingScene(); });
    EXPECT_EQ(marksShown(), 0);
    EXPECT_THAT(Selectable::AllSelected(), testing::IsEmpty());
}

TEST_F(Island, ATapOnARoofSelectsTheBuildingAndOneOnTheGrassLetsItGo) {
    EnterTown();
    const BuildingsBehaviour& townhouse = *BuildingAt({2, -8});
    // Aims 2.5 above the building's base, so the tap must hit its body rather than the ground
    // under it.
    player.TapWorld(townhouse.Object().Position() + kUp * 2.5f);
    EXPECT_TRUE(townhouse.Selected);
    EXPECT_TRUE(townhouse.BuildingTileHolder->Tile(TileColor::Blue, 0, 0)->IsActive());
    test::LookAt(player, kMeadow, 20);
    player.TapWorld({kMeadow.x, 1.6f, kMeadow.y});
    EXPECT_FALSE(townhouse.Selected);
}

TEST_F(Island, TheCataloguesHoldAllThatTheServerNames) {
    EnterTown();
    for (const auto& kind : Hub().AvailableBuildings) {
        SCOPED_TRACE(std::string(kind->BuildingName));
        const ObjectTemplate look = Town().BuildingsDataHolderSO.GetBuildingById(kind->BuildingId, kind->BuildingLevel);
        ASSERT_TRUE(look);
        const BuildingsBehaviour& building = *look.Instantiate().Get<BuildingsBehaviour>();
        // A negative price exempts the part from the check; from 0 upwards the building needs at
        // least one matcher to paint.
        EXPECT_TRUE(kind->Paint->RoofPaintPrice < 0 || !building.RoofMatchers.empty());
        EXPECT_TRUE(kind->Paint->WallsPaintPrice < 0 || !building.WallMatchers.empty());
        EXPECT_TRUE(Town().BuildingsDataHolderSO.GetSpriteById(kind->BuildingId));
    }
    // A level that the catalogue lacks gives an empty template, not the look of another level.
    EXPECT_FALSE(Town().BuildingsDataHolderSO.GetBuildingById(kCottage, 3));
    EXPECT_EQ(Town().SpawnedQuestPlacements.size(), 3u);
    EXPECT_EQ(Town().RoofPropDataSO.PropData.size(), 8u);

    // An unknown id such as -1 gets the fallback icon, so a known item that returns it has no icon
    // of its own.
    const CraftablesDataHolder icons = CraftableIcons();
    for (const auto& item : Hub().AvailiableCraftables)
        EXPECT_NE(icons.GetCraftableById(item->CraftableId), icons.FallbackIcon);
    EXPECT_EQ(icons.GetCraftableById(-1), icons.FallbackIcon);
}

}  // namespace
}  // namespace tavo
