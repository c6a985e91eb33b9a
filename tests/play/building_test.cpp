/*
 * Plays the town's buildings by touch: placing, moving, upgrading, painting, gathering and
 * removing them, and then how their panels fit the screen. A test sets up the player on the server
 * with Prepare, acts through taps and drags, and waits until the list of spawned buildings shows
 * the result before it compares the screen, the spawned object and the server's own copy. The
 * first fixture holds a single known building and runs in either orientation. The second keeps the
 * prepared island, turns or resizes the screen itself, and returns to 1280 by 720 before it goes
 * on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/input/selectable.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "protocol/messages/town_requests.h"
#include "server/player/preparation.h"
#include "tests/support/either_way_up.h"
#include "tests/support/layout_audit.h"
#include "tests/support/log_capture.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/town_view.h"
#include "tests/support/widget_search.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"
#include "town_ui/builder/buildings_adapter.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

using KeshServer::Building;
using testing::HasSubstr;

/// A rich player whose island holds one cottage.
class BuildingByTouch : public test::EitherWayUp {
protected:
    static constexpr int kCottage = 1;
    static constexpr int kShrine = 11;
    // A position on the map's grid, to be compared with the Position of building data. The place
    // in the world comes from the spawned object.
    static constexpr Vector2Int kHome{0, 0};

    // The building is adjusted before the town is entered, so the client first sees it in its
    // changed state. Clearing the placements makes it the only one, which Standing relies on, and
    // the camera ends above it so that Select can tap it.
    void Enter(int buildingId = kCottage, const std::function<void(Building&)>& adjust = [](Building&) {}) {
        Prepare([&](server::Player& owner) {
            owner.Placements.clear();
            adjust(*server::AddBuilding(owner, buildingId, kHome));
            server::SetLevel(owner, 2);
            server::MakeRich(owner);
        });
        EnterTown();
        const Vector3 home = Standing().Object().Position();
        test::LookAt(player, {home.x, home.z}, 22);
    }

    static const std::vector<SpawnedBuildingData>& Spawned() { return BuildingsManager::Instance()->SpawnedBuildings; }
    // The last building spawned, looked up anew at each call, so after a placement it is the new
    // one. The list must not be empty.
    static BuildingsBehaviour& Standing() { return *Spawned().back().BuildingBehaviour; }
    KeshServer::List<Building> OnServer() { return KeshServer::AllOf<Building>(ServerPlayer().Placements); }

    void Select() { player.TapWorld(Standing().Object().Position()); }

    // Turns a distance in the world into one on the screen by projecting both ends with the
    // present camera. Only the difference is used, because the handle being dragged does not lie
    // at the building's own position.
    void DragBy(Vector3 distance) {
        const Vector3 home = Standing().Object().Position();
        player.Drag("Placement/Move", player.PointOf(home + distance) - player.PointOf(home));
    }

    // Leaves the building as a preview away from its place, with nothing sent yet; the caller must
    // confirm or cancel. The building has to be in view, since it is selected by a tap.
    void StartMoving() {
        Select();
        player.Tap("Button Relocate");
        DragBy({0, 0, 4});
    }

    // The refusal stays in place after it is used; a test hands Intercept an empty function before
    // it tries again.
    void RefuseNext(const std::string& reason) {
        server.Intercept([reason](server::Exchange& exchange) { exchange.Refuse(reason); });
    }

    // Marks the map as changed along with clearing it, then waits for the client to drop its
    // building. The two further steps give the panels and indicators time to follow. Standing
    // cannot be used afterwards until something is spawned again.
    void RemoveOnServer() {
        Prepare([](server::Player& owner) {
            owner.Placements.clear();
            owner.Changed |= KeshServer::DataToUpdate::Map;
        });
        player.WaitUntil([] { return Spawned().empty(); });
        player.Step(2);
    }
};

TAVO_PLAY_EITHER_WAY_UP(BuildingByTouch);

TEST_P(BuildingByTouch, BuildsACottageOnFreeLandAndWatchesTheScaffoldGo) {
    Enter();
    player.Tap("Buttons/Build");
    player.Tap("Filters/Housing");
    // The filter must take out a building that is not housing.
    EXPECT_FALSE(player.Sees("Lumber Yard"));
    player.Tap("Buildings/Building");
    player.Step();
    EXPECT_FALSE(player.CanTap("ConfirmationPanel/Build")) << "it starts on top of the first cottage";

    DragBy({-3, 0, 5});
    player.Tap("Placement/RotateRight");
    player.Tap("Placement/RotateRight");
    player.Tap("ConfirmationPanel/Build");
    player.WaitUntil([] { return Spawned().size() == 2; });
    // The turns are made on the preview, so this shows that the orientation travels with the
    // confirmed placement.
    EXPECT_EQ(OnServer().back()->Orientation, KeshServer::PlacementOrientation::East);
    EXPECT_FALSE(player.SeesWidget("Placement"));
    EXPECT_EQ(player.Reads("Counters/Population"), "8");

    const Vector3 site = Standing().Object().Position();
    test::LookAt(player, {site.x, site.z}, 22);
    Select();
    // The plus sign belongs to the pattern and allows several spaces. Either 10 or 9 seconds may
    // be left by the time the panel is read, so 3 seconds later it may show 7 or 6.
    EXPECT_THAT(player.Reads("InfoPanel"), testing::ContainsRegex("Time to build: +00:(09|10)"));
    player.Wait(3);
    EXPECT_THAT(player.Reads("InfoPanel"), testing::ContainsRegex("Time to build: +00:0[67]"));
    player.WaitUntil([] { return Standing().State == BuildingState::Built; });
    EXPECT_FALSE(player.SeesWidget("InfoPanel"));
}

TEST_P(BuildingByTouch, ThePlacementControlsStayWithinReach) {
    Enter();
    const Vector3 home = Standing().Object().Position();
    StartMoving();
    // Looks 14 units away along both axes. The preview was already dragged about 4 along z, so it
    // ends some 14 units off in x and 10 in z, and its controls must still be within reach.
    test::LookAt(player, {home.x + 14, home.z + 14}, 22);
    for (const char* control : {"Placement/Move", "Placement/RotateLeft", "ConfirmationPanel/Build"}) {
        EXPECT_TRUE(player.CanTap(control)) << control;
    }
    player.Tap("ConfirmationPanel/Cancel");
    EXPECT_EQ(Standing().Object().Position(), home);
}

TEST_P(BuildingByTouch, WhatBelongsToABuildingStaysInTheTownWhileTheArenaIsOpen) {
    const auto visitArena = [this] {
        const auto arrived = [](TavoScenes scene) {
            const TavoSceneManager& scenes = *TavoSceneManager::Instance();
            // The arena can be the active scene while the change is still under way, so both
            // conditions are needed before the next tap.
            return scenes.ActiveScene == scene && !scenes.IsChangingScene();
        };
        // Called directly, so that no tap in the town comes between the selection or the move and
        // the change of scene.
        UiManager::Instance()->GoToArena();
        player.WaitUntil([&] { return arrived(TavoScenes::ArenaMain); });
        EXPECT_FALSE(player.SeesWidget("InfoPanel"));
        EXPECT_FALSE(player.SeesWidget("Placement"));
        player.Tap("ArenaTop/Leave");
        player.WaitUntil([&] { return arrived(TavoScenes::Map); });
    };
    Enter();
    Select();
    visitArena();
    Selectable::DeselectAll();
    const Vector3 home = Standing().Object().Position();
    StartMoving();
    visitArena();
    // The visit ends the move as Cancel would: the building is back where it stood.
    EXPECT_EQ(Standing().Object().Position(), home);
}

TEST_P(BuildingByTouch, MovesABuildingUnlessCancelledOrRefused) {
    Enter();
    const Vector3 home = Standing().Object().Position();
    StartMoving();
    EXPECT_NE(Standing().Object().Position(), home);
    player.Tap("ConfirmationPanel/Cancel");
    EXPECT_EQ(Standing().Object().Position(), home);
    // Cancelling is settled on the client, without a request to the server.
    EXPECT_THAT(server.Requests<KeshServer::RepositionBuildingRequest>(), testing::IsEmpty());

    StartMoving();
    RefuseNext("The ground is too soft");
    player.Tap("ConfirmationPanel/Build");
    player.WaitForText("The ground is too soft");
    // The preview had already moved the building, so a refusal has to put it back.
    EXPECT_EQ(Standing().Object().Position(), home);

    server.Intercept({});
    StartMoving();
    const Vector3 chosen = Standing().Object().Position();
    player.Tap("ConfirmationPanel/Build");
    // The size is tested first, so back() is never called on an empty list while the server's
    // answer is being applied.
    player.WaitUntil([] { return Spawned().size() == 1 && Spawned().back().Position != kHome; });
    // The building must stand exactly where the preview stood, not jump once the server confirms.
    EXPECT_EQ(Standing().Object().Position(), chosen);
    EXPECT_EQ(OnServer().at(0)->Position, Spawned().back().Position);
}

TEST_P(BuildingByTouch, UpgradesAndDemolishes) {
    Enter();
    const test::LogCapture log;
    Select();
    player.TapText("Upgrade: 250");
    // Waits for the data to reach level 1. The check for an empty list comes first because the
    // upgraded building may take the place of the old one.
    player.WaitUntil([] { return !Spawned().empty() && Spawned().back().OriginalBuildingData->BuildingLevel == 1; });
    // Passes the time that the upgrade needs without playing through it.
    Skip(30);
    player.WaitUntil([] { return Standing().State == BuildingState::Built; });

    Select();
    EXPECT_TRUE(player.Sees("Family Cottage"));
    EXPECT_FALSE(player.SeesWidget("InfoPanel/Button Accept")) << "the next level needs a higher player";
    // On a finished building this button demolishes it, with no further question.
    player.Tap("InfoPanel/Button Cancel");
    player.WaitUntil([] { return Spawned().empty(); });
    player.Step();
    EXPECT_FALSE(player.SeesWidget("InfoPanel"));
    // Each event is to be logged once, however many updates follow it.
    EXPECT_EQ(log.Count("UpgradedBuilding"), 1);
    EXPECT_EQ(log.Count("RemovedBuilding"), 1);
}

TEST_P(BuildingByTouch, PaintsTheRoofAndLeavesUntouchedWallsAlone) {
    Enter(kCottage, [](Building& cottage) {
        cottage.Paint->RoofSelectedColor = 1;
        cottage.Paint->WallsSelectedColor = 3;
    });
    const int64_t diamonds = ServerPlayer().Wallet.Diamonds;
    // Finds the swatches again at each tap, and at() fails the test if there are too few of them.
    const auto tapSwatch = [this](int index) { player.Tap(*test::ObjectsAt("RoofColorHolder/Swatch").at(index)); };
    Select();
    player.Tap("Button Paint");
    // Colour 1 is the one the roof already has, so it costs nothing and there is nothing to
    // accept. Colour 2 is a real change and costs one diamond.
    tapSwatch(1);
    EXPECT_EQ(player.Reads("Footer/Cost"), "Cost: 0");
    EXPECT_FALSE(player.CanTap("Footer/Button Accept"));
    tapSwatch(2);
    EXPECT_EQ(player.Reads("Footer/Cost"), "Cost: 1");
    player.Tap("Footer/Button Accept");
    player.Step(2);

    // For the walls, -1 says that they were not touched, which is why their colour 3 is still
    // there below.
    EXPECT_EQ(server.Requests<KeshServer::PaintBuildingRequest>().at(0)->WallsColor, -1);
    EXPECT_EQ(ServerPlayer().Wallet.Diamonds, diamonds - 1);
    const KeshServer::PaintInfo& paint = *Standing().BuildingData.OriginalBuildingData->Paint;
    EXPECT_EQ(paint.RoofSelectedColor, 2);
    EXPECT_EQ(paint.WallsSelectedColor, 3);
    EXPECT_FALSE(player.SeesWidget("InfoPanel"));
}

TEST_P(BuildingByTouch, GathersCrystalsAfterARefusalAndAgainLater) {
    Enter(kShrine, [](Building& shrine) { shrine.DirovBonus->CrystalsForGathering = 5; });
    const int64_t crystals = Hub().Inventory->DirovCrystals;
    RefuseNext("The crystals are not ripe");
    player.Tap("DirovIndicator/Gather");
    // The indicator has to outlast the refusal, as the same button is tapped again next.
    player.WaitForText("not ripe");

    server.Intercept({});
    player.Tap("DirovIndicator/Gather");
    player.WaitForText("+5");
    EXPECT_EQ(Hub().Inventory->DirovCrystals, crystals + 5);
    player.Step();
    EXPECT_THAT(test::ObjectsAt("DirovIndicator"), testing::IsEmpty());

    Skip(3600);
    Skip(3600);
    player.WaitUntil([this] { return player.CanTap("DirovIndicator/Gather"); });
    // However much time was skipped, a building has one indicator, not one for each round that has
    // ripened.
    EXPECT_EQ(test::ObjectsAt("DirovIndicator").size(), 1U);
    RemoveOnServer();
    EXPECT_THAT(test::ObjectsAt("DirovIndicator"), testing::IsEmpty());
    // The list of targets must be emptied too, or it would go on naming a building that is gone.
    EXPECT_THAT(UiManager::Instance()->DirovIndicatorTargets, testing::IsEmpty());
}

TEST_P(BuildingByTouch, TheServerRemovesABuildingThatIsSelectedOrBeingMoved) {
    Enter();
    Select();
    // Opens the paint view first, so the removal comes while the panel is in the middle of a
    // choice.
    player.Tap("Button Paint");
    RemoveOnServer();
    EXPECT_FALSE(player.SeesWidget("InfoPanel"));

    Prepare([](server::Player& owner) { server::AddBuilding(owner, kCottage, kHome); });
    // StartMoving taps the standing building, so the new one has to be spawned before it.
    player.WaitUntil([] { return Spawned().size() == 1; });
    player.Step(2);
    StartMoving();
    RemoveOnServer();
    EXPECT_FALSE(player.SeesWidget("Placement"));
}

TEST_P(BuildingByTouch, ALockedOrUnaffordableBuildingStartsNoPreview) {
    Enter();
    player.Tap("Buttons/Build");
    player.Tap("Filters/Housing");
    EXPECT_TRUE(player.Sees("Req. Level: 3"));
    // The player is still rich here, so only the required level can stop the second card from
    // starting a preview.
    player.Tap(*test::ObjectsAt("Buildings/BackgroundImage").at(1));
    EXPECT_FALSE(player.SeesWidget("Placement"));

    Prepare([](server::Player& owner) {
        // Too few coins for the cottage, set while the builder is already open.
        owner.Wallet.Coins = 99;
        owner.Changed |= KeshServer::DataToUpdate::User;
    });
    player.Step(2);
    const auto cottageName = [] { return test::ObjectsShowing("Cottage").at(0)->Get<ui::Text>()->GetText(); };
    EXPECT_EQ(cottageName(), "Cottage") << "the open list keeps what it was given";
    player.Tap("Buildings/Building");
    EXPECT_FALSE(player.SeesWidget("Placement")) << "the tap asks about the coins of now";

    // Leaves the builder by another tab when upright and by its close button otherwise. Opening it
    // again fills the list anew, and the name now turns red.
    player.Tap(IsUpright() ? "Buttons/Crafting" : "BuilderPanel/Close");
    player.Tap("Buttons/Build");
    EXPECT_EQ(cottageName(), "<color=red>Cottage</color>");
    player.Tap("Buildings/Building");
    EXPECT_FALSE(player.SeesWidget("Placement"));
}

TEST_P(BuildingByTouch, TheOpenBuilderIsFilledWhenItOpensAndAfterAConfirmedPlacementOrMoveOnly) {
    using Items = KeshServer::List<Building>;
    Enter();
    // What the list was last given; it is left empty, so that a refill shows.
    const auto taken = [] {
        BuildingsAdapter& list = *UiManager::Instance()->Widgets().BuildingsListView;
        Items items = list.Data;
        list.SetItems({});
        return items;
    };
    // The test for an empty list is needed, because Each is satisfied by a list without elements.
    // Housing is recognised by having population data.
    const testing::Matcher<Items> housingOnly =
        testing::AllOf(testing::Not(testing::IsEmpty()),
                       testing::Each(testing::Pointee(testing::Field(&Building::Population, testing::NotNull()))));
    // In landscape the builder makes way for the preview, and a closed one is not filled.
    const testing::Matcher<Items> ifOpen = IsUpright() ? housingOnly : testing::IsEmpty();

    player.Tap("Buttons/Build");
    EXPECT_THAT(taken(), testing::Not(testing::IsEmpty())) << "opening";
    // The builder shows nothing of quests, so this change must leave the emptied list alone.
    Prepare([](server::Player& owner) { owner.Changed |= KeshServer::DataToUpdate::Quests; });
    player.Step(2);
    EXPECT_THAT(taken(), testing::IsEmpty()) << "a message that changes nothing that it shows";

    player.Tap("Filters/Housing");
    player.Tap("Buildings/Building");
    // Read after the card is tapped, because taking the items also removes the cards. The list is
    // then empty again, so what the next check finds can only come from the placement.
    EXPECT_THAT(taken(), housingOnly) << "a filter";
    DragBy({-3, 0, 5});
    player.Tap("ConfirmationPanel/Build");
    player.WaitUntil([] { return Spawned().size() == 2; });
    EXPECT_THAT(taken(), ifOpen) << "a confirmed placement";

    const Vector2Int before = Spawned().back().Position;
    StartMoving();
    player.Tap("ConfirmationPanel/Build");
    // The position is compared with the one before the move, as the number of buildings is 2
    // throughout and would not show that the move is done.
    player.WaitUntil([before] { return Spawned().size() == 2 && Spawned().back().Position != before; });
    EXPECT_THAT(taken(), ifOpen) << "a confirmed move, under the filter in use";
}

// Each test starts in landscape with a player of level 2. A test that resizes the screen goes back
// to 1280 by 720 before it taps on, so that later steps meet the layout they expect.
class BuildingPanels : public test::GameFixture {
protected:
    void SetUp() override {
        Prepare([](server::Player& owner) { server::SetLevel(owner, 2); });
        EnterTown();
    }

    /// Does `action` in both layouts and ends in landscape.
    void InBoth(const std::function<void()>& action) {
        // The turn follows the action, so the first round uses the layout found on entry and the
        // second turn brings that layout back.
        for (int turn = 0; turn < 2; ++turn) {
            action();
            player.Turn();
        }
    }

    // The building must be on the island, since the result of the search is used unchecked. The
    // old selection is dropped first, so the bubble examined next was opened by this tap.
    void Select(int buildingId, float height = 24) {
        const auto& spawned = BuildingsManager::Instance()->SpawnedBuildings;
        const Vector3 place =
            std::ranges::find(spawned, buildingId, &SpawnedBuildingData::BuildingId)->SpawendObject->Position();
        Selectable::DeselectAll();
        test::LookAt(player, {place.x, place.z}, height);
        player.TapWorld(place);
    }

    /// What the bubble shows cut, at each of the screen's sizes: an action that is not whole in view, and a text that
    /// the edge of the scrolled rows cuts through.
    std::vector<std::string> CutInTheBubble() {
        std::vector<std::string> faults;
        const auto describe = [](const Rect& box) {
            return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", box.Min.x, box.Min.y, box.Max.x, box.Max.y);
        };
        for (const Vector2Int size : {Vector2Int{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}}) {
            player.Resize(size.x, size.y);
            player.Wait(0.3f);
            // Looked up again at each size, because landscape and upright have layouts of their
            // own.
            SceneObject& panel = *test::ObjectsAt("MapInfoUI/InfoPanel").at(0);
            const ui::ScrollView& scroll = *panel.Find<ui::ScrollView>("Scroll View");
            const Rect view = scroll.Viewport().ScreenRect();
            const Rect bubble = ui::Rectangle::Of(panel).ScreenRect();
            const auto within = [](const Rect& outer, const Rect& inner) {
                // Half a pixel of rounding is forgiven on each side: with the outer edge at 100,
                // an inner edge at 99.6 passes and one at 99.4 does not.
                return glm::all(glm::lessThanEqual(outer.Min, inner.Min + 0.5f)) &&
                       glm::all(glm::greaterThanEqual(outer.Max, inner.Max - 0.5f));
            };
            const std::string sized = fmt::format("{}x{}: ", size.x, size.y);
            for (const ui::Text* text : scroll.Content->Object().GetAllInChildren<ui::Text>()) {
                const Rect box = text->Area().ScreenRect();
                const Rect both = box.Intersection(view);
                // A text scrolled out of sight is no fault, only one that is partly visible. In a
                // view from 100 to 400, a text from 380 to 420 is reported, while one from 410 to
                // 440 is passed over.
                if (text->GetText().empty() || both.Width() <= 0.5f || both.Height() <= 0.5f || within(view, box))
                    continue;
                faults.push_back(sized + fmt::format("\"{}\" {} is cut by the view {}", text->GetText(), describe(box),
                                                     describe(view)));
            }
            for (const char* action : {"Button Accept", "Button Paint", "Button Relocate", "Button Cancel"}) {
                for (SceneObject* button : test::ObjectsAt(fmt::format("MapInfoUI/InfoPanel/{}", action))) {
                    if (!button->IsActive()) continue;
                    const Rect box = ui::Rectangle::Of(*button).ScreenRect();
                    // A button among the scrolled rows can lie inside the bubble and still be
                    // hidden, so it has to be whole in the view as well. A fixed button needs only
                    // the bubble.
                    const bool scrolled = button->IsWithin(scroll.Viewport().Object());
                    if (within(bubble, box) && (!scrolled || within(view, box))) continue;
                    faults.push_back(sized + fmt::format("{} {} is not whole in the bubble {} or its view {}", action,
                                                         describe(box), describe(bubble), describe(view)));
                }
            }
            // Beside its button the cost takes two lines at most, or it leaves the rows too little room.
            for (const ui::Text* text : panel.GetAllInChildren<ui::Text>()) {
                if (text->Object().Name() != "Cost" || !text->Object().IsActive()) continue;
                if (const int lines = text->Block().LineCount; lines > 2) {
                    faults.push_back(sized + fmt::format("\"{}\" takes {} lines", text->GetText(), lines));
                }
            }
            // A heading shows with its colours or not at all.
            for (const char* part : {"Roof", "Walls"}) {
                const std::vector<SceneObject*> headings =
                    test::ObjectsAt(fmt::format("MapInfoUI/InfoPanel/{}Color", part));
                if (headings.empty() || !headings[0]->IsActive()) continue;
                SceneObject* heading = headings[0];
                // Searched from the heading's parent, so heading and colours come from the same
                // layout.
                SceneObject* swatches = heading->Parent()->Find(fmt::format("{}ColorHolder", part));
                if (!swatches) continue;
                const Rect top = ui::Rectangle::Of(*heading).ScreenRect();
                const Rect box = ui::Rectangle::Of(*swatches).ScreenRect();
                // In a view from 100 to 400, a heading from 410 to 430 is out of sight and passes.
                // One from 370 to 390 whose colours reach beyond the view is reported.
                if (top.Overlaps(view) && !within(view, box)) {
                    faults.push_back(sized + fmt::format("\"{}\" shows without its colours {} in the view {}", part,
                                                         describe(box), describe(view)));
                }
            }
            // Choosing colours, the first colours are there to choose.
            for (SceneObject* swatches : test::ObjectsAt("MapInfoUI/InfoPanel/RoofColorHolder")) {
                const Rect box = ui::Rectangle::Of(*swatches).ScreenRect();
                // An inactive holder is a fault here, whereas the loops above skip what is
                // inactive. A bubble without any holder adds nothing.
                if (!swatches->IsActive() || !within(view, box)) {
                    faults.push_back(sized + fmt::format("the roof's colours {} are not in the view {}", describe(box),
                                                         describe(view)));
                }
            }
        }
        player.Resize(1280, 720);
        return faults;
    }
};

TEST_F(BuildingPanels, TheBuilderFitsEveryScreen) {
    // Opened in both layouts, because the screenshots that follow include upright sizes.
    InBoth([this] { player.Tap("Buttons/Build"); });
    player.ScreenshotAllSizes("builder");
    InBoth([this] {
        player.Tap("Filters/Gold");
        player.Tap("Building/InfoButton");
        EXPECT_THAT(player.Reads("BuildInfoPanel"), HasSubstr("Market Stall"));
    });
    player.ScreenshotAllSizes("builder-info");
    player.Tap("BuildInfoPanel/TavoTreeDiagramItem(Clone)");
    EXPECT_TRUE(IsOpen(UiManager::Instance()->Widgets().SOCPanel));
}

// The card opens over the Build panel, and its close button stands clear of the panel's. Upright the builder has none.
TEST_F(BuildingPanels, TheInfoCardStandsItsCloseButtonApartFromTheBuilders) {
    player.Tap("Buttons/Build");
    player.Tap("Building/InfoButton");
    // Only landscape sizes are expected back, as upright there is no second button to measure
    // against.
    EXPECT_EQ(
        player.ExpectClosesApartAtEachSize("BuildInfoPanel/MainPanel/Close", "BuilderPanel/PopUp/Close", "card_closes"),
        test::SizesHeld(false));
    player.Resize(1280, 720);
}

// A card is no higher than its rows need, unless the picture beside them, kept square, is higher.
TEST_F(BuildingPanels, TheInfoCardEndsWithItsRowsAtEverySize) {
    InBoth([this] { player.Tap("Buttons/Build"); });
    // The two filters put different buildings first, so cards with different rows are measured.
    for (const char* filter : {"Filters/All", "Filters/Gold"}) {
        InBoth([&] {
            player.Tap(filter);
            player.Tap("Building/InfoButton");
        });
        const std::string name = player.Reads("BuildInfoPanel/MainPanel/Header");
        for (const Vector2Int size : {Vector2Int{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}}) {
            player.Resize(size.x, size.y);
            player.Wait(0.3f);
            int shown = 0;
            for (SceneObject* card : test::ObjectsAt("BuildInfoPanel/MainPanel")) {
                if (!card->IsActive()) continue;
                ++shown;
                const ui::ScrollView& rows = *card->GetInChildren<ui::ScrollView>();
                const Rect view = rows.Viewport().ScreenRect();
                const Rect content = rows.Content->ScreenRect();
                const Rect picture = ui::Rectangle::Of(*card->Find("Content/Body/Image")).ScreenRect();
                const float scale = Screen::PixelsPerDp();
                // The gap between the end of the rows and the bottom of the view, with y growing
                // upwards. Content ending at 130 in a view ending at 100, at 2 pixels per dp,
                // leaves 15 dp empty. Rows running past the bottom give a negative value.
                const float empty = (content.Min.y - view.Min.y) / scale;
                const bool beside = picture.Max.x <= view.Min.x;
                const bool square = std::abs(picture.Height() - picture.Width()) <= scale;
                // More than 1 dp of empty space is accepted only when a square picture stands to
                // the left of the rows and is at least about as high as their view.
                EXPECT_TRUE(empty <= 1 || (beside && square && view.Height() <= picture.Height() + scale))
                    << name << " at " << size.x << "x" << size.y << ": " << empty << " dp empty below the rows, "
                    << (beside ? "beside" : "below") << " a picture of " << picture.Width() / scale << "x"
                    << picture.Height() / scale << " dp";
                EXPECT_LE(content.Height(), view.Height() + scale) << name << ": rows cut at the card's full height";
            }
            // Without this count a card that never opened would pass, as the loop would have
            // measured nothing.
            EXPECT_EQ(shown, 1) << name;
        }
        player.Resize(1280, 720);
        // Closes the card in both layouts, so the next filter can be tapped.
        InBoth([this] { player.Tap("BuildInfoPanel/MainPanel/Close"); });
    }
}

TEST_F(BuildingPanels, TheBubbleAndTheControlsFitEveryScreen) {
    Select(14);
    player.ScreenshotAllSizes("bubble-hall");
    // This one can be captured but not moved, so its bubble offers a different set of actions.
    Select(1000);
    EXPECT_TRUE(player.Sees("Capture: 300"));
    EXPECT_FALSE(player.SeesWidget("Button Relocate"));
    Select(1);
    player.ScreenshotAllSizes("bubble");
    player.Tap("Button Paint");
    // Chooses a colour first, so the screenshots show the paint view with a choice made.
    player.Tap("WallsColorHolder/Swatch");
    player.ScreenshotAllSizes("paint");
    Select(2);
    player.Tap("Button Relocate");
    player.ScreenshotAllSizes("placement");
}

TEST_F(BuildingPanels, TheBubbleShowsItsActionsWholeAndCutsNoTextAtEverySize) {
    constexpr int kVillageHall = 14;
    constexpr int kCottage = 1;
    Select(kVillageHall);
    EXPECT_THAT(CutInTheBubble(), testing::IsEmpty()) << "the village hall";
    Select(kCottage);
    EXPECT_THAT(CutInTheBubble(), testing::IsEmpty()) << "the cottage";
    player.Tap("Button Paint");
    EXPECT_THAT(CutInTheBubble(), testing::IsEmpty()) << "the cottage's paint";
    // Turned and back, the bubble is laid out again from the other layout's size.
    player.Turn();
    player.Turn();
    EXPECT_THAT(CutInTheBubble(), testing::IsEmpty()) << "the cottage's paint, turned";
}

TEST_F(BuildingPanels, TheBubbleChangesSidesAtTheEdgesOnly) {
    Select(1);
    // Moves the camera so that the target shifts across the screen by the given share of its
    // width, to the right when positive. Shifts add up from call to call.
    const auto panBy = [this](float widths) {
        SceneObject& rig = test::TownCamera().Object();
        const Vector3 target = UiManager::Instance()->InfoTarget->Position();
        // Measures how many pixels one unit to the right covers at the target. At 64 pixels per
        // unit and a width of 1280, a share of 0.3 is 384 pixels, so the camera moves 6 units.
        const float pixelsPerUnit = player.PointOf(target + rig.Right()).x - player.PointOf(target).x;
        rig.SetPosition(rig.Position() - rig.Right() * widths * Screen::Size().x / pixelsPerUnit);
        player.Step(2);
        // The arrow points at the building, so a left arrow means that the bubble lies to its
        // right.
        return player.SeesWidget("LeftArrow") ? "bubble on the right" : "bubble on the left";
    };
    EXPECT_STREQ(panBy(0), "bubble on the right");
    EXPECT_STREQ(panBy(0.3f), "bubble on the left");
    // The target is now at 0.3 - 0.32 = -0.02, almost where it began with the bubble on the right,
    // yet the bubble stays on the left. It changes back only near the other edge, at -0.32, so
    // small movements around the middle do not make it flip.
    EXPECT_STREQ(panBy(-0.32f), "bubble on the left");
    EXPECT_STREQ(panBy(-0.3f), "bubble on the right");
}

}  // namespace
}  // namespace tavo
