/*
 * Checks building, moving, painting and upgrading, the purchase of land, and the growth of
 * resources. Tests send requests and read the resulting state, and set up towns directly through
 * Edit where the cost or level of a building would get in the way. Finished work shows only once
 * the clock has been advanced to its completion time. Expected sums are written out from the
 * starting stock, so a change to prices or yields has to be followed here.
 */
#include "server/content/world.h"
#include "server/rules/town/land_grid.h"
#include "tests/server/server_test.h"

namespace tavo::server {
namespace {

using enum MapPlacement::PlacementOrientation;
using testing::ElementsAre;

constexpr int kLumberYard = 3;
constexpr int kStorehouse = 6;
constexpr int kShrine = 11;
constexpr int kHall = 14;
constexpr Vector2Int kMeadow{-8, -28};

class ServerTownTest : public ServerTest {
protected:
    // Reads the state afresh on each call and matches the root tile alone, not the rest of the
    // footprint. The result is null when no building has its root there.
    std::shared_ptr<Building> At(Vector2Int root) {
        return FindBy(AllOf<Building>(State().Placements), &Building::Position, root);
    }
    // Needs at least one such building, since the result of the search is dereferenced unchecked.
    // With several it gives the one FindBy returns.
    Vector2Int RootOf(int id) {
        return FindBy(AllOf<Building>(State().Placements), &Building::BuildingId, id)->Position;
    }
};

TEST_F(ServerTownTest, EverythingInTheVillageAndInALargeTownStandsOnFreeLand) {
    // The building itself is handed to LandGrid so that its own tiles do not count as taken;
    // otherwise each one would stand in its own way.
    const auto check = [](Player& player) {
        for (const auto& building : AllOf<Building>(player.Placements)) {
            EXPECT_TRUE(LandGrid(player, building.get()).IsFree(FootprintOf(*building)))
                << building->BuildingName << " at " << building->Position.x << ", " << building->Position.y;
        }
    };
    Edit(check);
    // The 7 is the side of the town in segments, hence 7 x 7 = 49 below, and 300 is the number of
    // placements.
    Edit([](Player& player) { MakeLargeTown(player, 7, 300); });
    Edit(check);
    EXPECT_EQ(State().Segments.size(), 49u);
    EXPECT_EQ(State().Placements.size(), 300u);
}

TEST_F(ServerTownTest, ABuildingIsPaidForAndWorksOnceItIsFinished) {
    StartRich(2);
    const DataUpdate reply = Do(BuildRequest(kStorehouse, 0, kMeadow, East));
    EXPECT_EQ(reply.LoggedUser->Wallet->Coins, 100'000 - 250);
    // MakeRich gives 100 planks and the storehouse uses four.
    EXPECT_EQ(reply.Inventory->GetItemAmount(kPlank), 96);
    EXPECT_EQ(As<Building>(reply.Map->MapPlacements.back())->CompletionTS, kTestEpoch + 20);
    ExpectRefused(UpgradeBuildingRequest(kMeadow), "still at work");

    // One second short of the 20 the limits must not have moved. The next second adds 100, 100 and
    // 60.
    Server.Advance(19);
    EXPECT_THAT(State().Inventory.ResourcesLimit, ElementsAre(200, 200, 150));
    Server.Advance(1);
    EXPECT_THAT(State().Inventory.ResourcesLimit, ElementsAre(300, 300, 210));
    // The same request failed above because work was going on. Now that it is finished, the level
    // requirement is what stops it.
    ExpectRefused(UpgradeBuildingRequest(kMeadow), "level 4");

    Do(DemolishRequest(kStorehouse, kMeadow));
    EXPECT_EQ(At(kMeadow), nullptr);
    EXPECT_THAT(State().Inventory.ResourcesLimit, ElementsAre(200, 200, 150));
}

TEST_F(ServerTownTest, RefusesWhatCannotBeBuiltMovedOrBought) {
    // The largest int makes root plus footprint size exceed the range of int, and the answer must
    // still be an orderly refusal.
    constexpr int kFar = std::numeric_limits<int>::max();
    for (const Vector2Int root : {RootOf(kHall), {-18, -16}, {32, 12}, {8, -50}, {100, 100}, {kFar, -kFar}}) {
        ExpectRefused(BuildRequest(kCottage, 0, root, North), "no room");
    }
    ExpectRefused(BuildRequest(kHall, 0, kMeadow, North), "cannot be built");
    // Only the first level, 0, can be placed; higher ones are reached by upgrading.
    ExpectRefused(BuildRequest(kCottage, 2, kMeadow, North), "cannot be built");
    ExpectRefused(BuildRequest(kCottage, 0, kMeadow, static_cast<PlacementOrientation>(8)), "cannot face");
    // This player is still at level 1, which is why other tests start at level 2 before they build
    // a storehouse.
    ExpectRefused(BuildRequest(kStorehouse, 0, kMeadow, North), "level 2");
    ExpectRefused(DemolishRequest(kHall, RootOf(kHall)), "cannot be demolished");
    // Id and position must both match: a cottage is asked for where the storehouse stands.
    ExpectRefused(DemolishRequest(kCottage, RootOf(kStorehouse)), "not there");
    ExpectRefused(RepositionBuildingRequest(kHall, 0, RootOf(kHall), kMeadow, North), "cannot be moved");
    ExpectRefused(BuySegmentRequest({0, 0}), "yours already");
    ExpectRefused(BuySegmentRequest({7, 7}), "border");
    ExpectRefused(BuySegmentRequest({kFar, 0}), "edge of the map");

    Do(BuildRequest(kLumberYard, 0, kMeadow, North));
    // The spot is free and the first yard was accepted, so it is the second yard that needs the
    // population.
    ExpectRefused(BuildRequest(kLumberYard, 0, kMeadow - Vector2Int(0, 6), North), "population of 45");
    EXPECT_EQ(Do(BuySegmentRequest({0, 2})).Map->SegmentPrice, 600);
    // The yard and the first segment have used 550 of the 600 coins. With 50 left, a price of 600
    // is 550 short.
    ExpectRefused(BuySegmentRequest({0, 3}), "Not enough coins: you need 550 more");
}

TEST_F(ServerTownTest, AMoveMayOverlapTheOldSpotAndTurnsTheFootprint) {
    const Vector2Int shore{7, -50};
    // Placed through Edit because a level 1 player may not build a storehouse.
    Edit([&](Player& player) { AddBuilding(player, kStorehouse, shore); });
    // The turned footprint does not fit at the old root. Two tiles over it does, even though the
    // building still stands on part of that ground.
    ExpectRefused(RepositionBuildingRequest(kStorehouse, 0, shore, shore, East), "no room");
    Do(RepositionBuildingRequest(kStorehouse, 0, shore, {5, -50}, East));
    EXPECT_EQ(At(shore), nullptr);
    EXPECT_EQ(At({5, -50})->Orientation, East);
}

TEST_F(ServerTownTest, PaintIsChargedForChangedPartsAndOutlastsAnUpgrade) {
    StartRich(2);
    Edit([](Player& player) { AddBuilding(player, kCottage, kMeadow); });
    // Two changed parts cost one diamond each: 1000 - 2 = 998.
    EXPECT_EQ(Do(PaintBuildingRequest(kCottage, kMeadow, 3, 5)).LoggedUser->Wallet->Diamonds, 998);
    // -1 leaves the roof as it is, so only the walls are charged.
    EXPECT_EQ(Do(PaintBuildingRequest(kCottage, kMeadow, -1, 6)).LoggedUser->Wallet->Diamonds, 997);
    ExpectRefused(PaintBuildingRequest(kCottage, kMeadow, 2, 8), "no such colour");
    ExpectRefused(PaintBuildingRequest(kLumberYard, RootOf(kLumberYard), 2, 2), "cannot be painted");
    Do(UpgradeBuildingRequest(kMeadow));
    // The clock has not moved: the level rises when the upgrade is ordered, not when it is
    // finished.
    EXPECT_EQ(At(kMeadow)->BuildingLevel, 1);
    EXPECT_EQ(At(kMeadow)->Paint->RoofSelectedColor, 3);
    EXPECT_EQ(At(kMeadow)->Paint->WallsSelectedColor, 6);
}

TEST_F(ServerTownTest, ResourcesAndDirovGrowUpToTheirLimitsAndACapturedSiteAddsToThem) {
    Server.Advance(20);
    EXPECT_THAT(State().Inventory.ResourcesAmount, ElementsAre(60 + 14, 50 + 12, 24 + 4));
    // Upgrading building 1000 captures the site, which begins to yield only during the following
    // 20 seconds.
    Do(UpgradeBuildingRequest(RootOf(1000)));
    Server.Advance(20);
    // The first ten seconds still bring the old 7 wood and the next ten bring 13 with the site's
    // share.
    EXPECT_EQ(State().Inventory.ResourcesAmount[0], 74 + 7 + 13);

    EXPECT_EQ(Do(GatherDirovRequest(kShrine, RootOf(kShrine))).Inventory->DirovCrystals, 15);
    ExpectRefused(GatherDirovRequest(kShrine, RootOf(kShrine)), "no Dirov");
    // Long enough to fill everything. The shrine stops at 120 crystals, so gathering adds those to
    // the 15 in hand.
    Server.Advance(1000 * kSecondsPerHour);
    EXPECT_EQ(State().Inventory.ResourcesAmount, State().Inventory.ResourcesLimit);
    EXPECT_EQ(Do(GatherDirovRequest(kShrine, RootOf(kShrine))).Inventory->DirovCrystals, 15 + 120);
}

}  // namespace
}  // namespace tavo::server
