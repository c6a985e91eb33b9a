#include <optional>

#include <gmock/gmock.h>

#include "base/constants.h"
#include "core/settings/settings_manager.h"
#include "engine/input/selectable.h"
#include "engine/platform/links.h"
#include "engine/platform/local_settings.h"
#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/pointer/hit_test.h"
#include "protocol/messages/responses.h"
#include "protocol/wire/record_json.h"
#include "server/player/preparation.h"
#include "tests/support/either_way_up.h"
#include "tests/support/log_capture.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/widget_search.h"
#include "town/terrain/terrain_ui.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/hud_cover.h"

namespace tavo {
namespace {

using KeshServer::DataUpdate;
using testing::ElementsAre;

UiManager& TownUi() {
    return *UiManager::Instance();
}

class Hud : public test::EitherWayUp {
protected:
    /// As if the server had sent an update with what `fill` puts in it.
    void Receive(const std::function<void(DataUpdate&)>& fill) {
        DataUpdate update;
        update.LoggedUser = KeshServer::Clone(Hub().LoggedUser);
        update.Inventory = KeshServer::Clone(Hub().Inventory);
        fill(update);
        server.Push(update);
        player.Step();
    }

    void Refuse(const std::string& reason) {
        server.Push(KeshServer::ErrorResponse(KeshServer::ErrorResponse::ErrorIdType::WrongInput, reason, false));
        player.Step();
    }
};

TAVO_PLAY_EITHER_WAY_UP(Hud);

TEST_P(Hud, ShowsThePlayersMeansAndCopesWithOddOnes) {
    EnterTown();
    const HudWidgets& hud = TownUi().Widgets();
    Receive([](DataUpdate& update) {
        *update.LoggedUser->Wallet = {1'234'567, 89};
        *update.LoggedUser->LevelDets = {7, 30, 120};
        update.Inventory->ResourcesAmount = {50, 10, 0};
        update.Inventory->ResourcesLimit = {100, 100, 50};
        update.Inventory->DirovCrystals = 1500;
    });
    player.Wait(0.3f);
    EXPECT_EQ(player.Reads("Counters"), "1,234,567 89 1,500 31");
    EXPECT_EQ(player.Reads("Buttons/Player"), "30/120 8 7");
    EXPECT_FLOAT_EQ(hud.XPFillBar->FillAmount, 0.25f);
    EXPECT_FLOAT_EQ(hud.ResAImage->FillAmount, 0.5f);

    Receive([](DataUpdate& update) {
        update.LoggedUser->LevelDets->ExperienceNeeded = -1;
        update.Inventory->ResourcesLimit = {100, 0};
    });
    player.Wait(0.3f);
    EXPECT_EQ(player.Reads("Buttons/Player"), "7");
    EXPECT_EQ(hud.ResAImage->FillAmount, 0);

    Receive([](DataUpdate& update) { update.LoggedUser = std::make_shared<KeshServer::User>(); });
    EXPECT_EQ(player.Reads("Counters/Coins"), "0");

    for (const auto& [results, badge] : {std::pair{9, "9"}, {10, "9+"}, {0, ""}}) {
        LocalSettings::SetInt(Constants::Prefs::IngameNotifications::AuctionResultsNo, results);
        TownUi().UpdateUi(true);
        EXPECT_EQ(IsOpen(hud.MarketNotification) ? hud.MarketNotificationText->GetText() : "", badge);
    }
}

TEST_P(Hud, TheHourglassRunsOnceForEachTickThroughATurnOfTheScreen) {
    EnterTown();
    const auto sand = [] { return TownUi().Widgets().Hourglass->FillAmount; };
    Receive([](DataUpdate& update) { ++update.Inventory->LastProcessingTime; });
    EXPECT_NEAR(sand(), 0.12f, 0.01f);

    player.Wait(2);
    Receive([](DataUpdate&) {});
    player.Turn();
    EXPECT_NEAR(sand(), 0.12f + 0.76f * 2.1f / static_cast<float>(Hub().SharedAppSettings->SecsPerTick), 0.02f);
}

TEST_P(Hud, ASecondRefusalTakesOverTheToast) {
    EnterTown();
    const ui::FadeGroup& toast = *TownUi().Widgets().ErrorHolder;
    Refuse("Not enough coins");
    player.Wait(1);
    EXPECT_EQ(toast.Alpha, 1);
    Refuse("The queue is full");
    EXPECT_LT(toast.Alpha, 0.5f);
    player.Wait(2);
    EXPECT_EQ(toast.Alpha, 1);
    EXPECT_EQ(player.Reads("Toast"), "The queue is full");
    player.Screenshot("toast-" + Orientation());
    player.Wait(0.5f);
    EXPECT_EQ(toast.Alpha, 0);
}

TEST_P(Hud, GainsFloatAwayFromTheirCountersAndEveryChangeIsReported) {
    EnterTown();
    player.Wait(1.5f);
    const test::LogCapture log;
    Receive([](DataUpdate& update) { update.LoggedUser->Wallet->Coins -= 200; });
    EXPECT_FALSE(player.SeesWidget("Gains"));

    Receive([](DataUpdate& update) {
        update.LoggedUser->Wallet->Coins += 1500;
        update.LoggedUser->Wallet->Diamonds += 5;
        update.Inventory->DirovCrystals += 3;
    });
    EXPECT_FALSE(player.Sees("+5", "Gains")) << "diamonds follow a moment after coins";
    player.Wait(0.4f);
    EXPECT_EQ(player.Reads("Gains"), "+1,500 +5 +3");
    const float rise = player.PointOf("Gains/Gain").y - player.PointOf("Counters/Coins").y;
    EXPECT_GT(IsUpright() ? rise : -rise, 40);
    player.Screenshot("gains-" + Orientation());
    player.Wait(1);
    EXPECT_TRUE(std::ranges::none_of(test::ObjectsAt("Gains/Gain"), &SceneObject::IsActive));

    for (const char* line : {"CurrencySpent Coins=-200", "CurrencyEarned Coins=1500", "CurrencyEarned Diamonds=5",
                             "CurrencyEarned Dirov=3", "PlaySFX: CoinsEarned"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
}

TEST_P(Hud, TheSocialDrawerOpensTheCommunityAndClosesByItself) {
    EnterTown();
    std::vector<std::string> opened;
    SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    player.Tap("Buttons/Social");
    Hub().SharedAppSettings->DiscordLink = "https://chat.example/tavo";
    player.Tap("Drawer/Community");
    Hub().SharedAppSettings->DiscordLink = {};
    player.Tap("Drawer/Community");
    EXPECT_THAT(opened, ElementsAre("https://chat.example/tavo", "https://tavo.example/community"));
    player.Wait(4);
    EXPECT_TRUE(player.SeesWidget("Drawer"));
    player.Wait(1);
    EXPECT_FALSE(player.SeesWidget("Drawer"));
}

TEST_P(Hud, SettingsAreStoredAtOnceAndAgreeInBothLayouts) {
    EnterTown();
    int regrowths = 0;
    SettingsManager::Instance()->RegrowTrees = [&] { return ++regrowths, StepRoutine(); };
    player.Tap("Buttons/Settings");
    player.Turn();
    player.Tap("Buttons/Settings");
    player.Tap("SettingsPanel/Music");
    player.Drag("SettingsPanel/Trees", {300, 0});
    player.Drag("SettingsPanel/Clouds", {-300, 0});
    EXPECT_EQ(LocalSettings::GetInt(Constants::Prefs::Settings::MusicOn, 1), 0);
    EXPECT_EQ(LocalSettings::GetInt(Constants::Prefs::Settings::TreesMultiplier),
              SettingsManager::Instance()->SlidersMaxValue);

    player.Turn();
    EXPECT_TRUE(player.Sees("Always"));
    EXPECT_FALSE(SettingsManager::Instance()->View->ReadControls().Music);
    EXPECT_EQ(regrowths, 0);
    player.Tap("SettingsPanel/Close");
    EXPECT_EQ(regrowths, 1);
}

class HudLayouts : public test::GameFixture {};

TEST_F(HudLayouts, TurningUprightHalvesTheMapAndOpensAFilledWorkshop) {
    EnterTown();
    player.Tap("Buttons/Build");
    player.Turn();
    EXPECT_EQ(Camera::Main()->Viewport, (Rect{{0, 0.5f}, {1, 1}}));
    EXPECT_TRUE(player.Sees("Tier 1", "Portrait"));
    EXPECT_EQ(player.Reads("Portrait/Coins"), "600");
    player.Turn();
    EXPECT_EQ(Camera::Main()->Viewport, (Rect{{0, 0}, {1, 1}}));
    EXPECT_TRUE(player.Sees("Cottage", "BuilderPanel"));
}

/// The button of an open panel fades its icon, wherever the panel it opened does not hide it: the quests' and the
/// shop's in both layouts, the workshop's on its side and the builder's upright, where the workshop is the lower
/// panel that another gives way to.
TEST_F(HudLayouts, TheButtonOfAnOpenPanelFadesItsIcon) {
    EnterTown();
    const auto iconAlpha = [](std::string_view button) -> std::optional<float> {
        for (const test::Mark& mark : test::ShownMarks()) {
            for (const SceneObject* icon : test::ObjectsAt(fmt::format("Buttons/{}/Icon", button))) {
                if (&mark.Graphic->Object() == icon) return mark.Alpha;
            }
        }
        return std::nullopt;
    };
    int seen = 0;
    for (int turn = 0; turn < 2; ++turn) {
        const bool landscape = Screen::Width() > Screen::Height();
        for (const std::string_view button : {"Quests", "Shop", landscape ? "Crafting" : "Build"}) {
            EXPECT_THAT(iconAlpha(button), testing::Optional(testing::FloatEq(1))) << button << " before it opens";
            player.Tap(fmt::format("Buttons/{}", button));
            player.Wait(0.5f);
            if (const std::optional<float> alpha = iconAlpha(button)) {
                EXPECT_FLOAT_EQ(*alpha, 0.5f) << button << " while its panel is open";
                ++seen;
            }
            UiManager::Instance()->CloseAll(GamePanel::None);
            player.Wait(0.5f);
        }
        player.Turn();
    }
    EXPECT_GT(seen, 0) << "every panel hid the button that opened it";
}

/// A tap that lands on the word under the Ranks button, which hangs below its face, or just inside the button's edge
/// opens the leaderboard; one on the drawer's wood beside the buttons leaves the drawer open. A new player, who signs
/// in on the sign-in panel, at each of the four screen sizes.
TEST_F(HudLayouts, RanksTakesEveryTapOnItsPictureAndWordAndTheDrawerKeepsTheRest) {
    struct Landing {
        const char* Where;
        Vector2 FromMiddle;  ///< Of the button's face, in dp; the face is 48 dp across and its word hangs 4 dp below.
        bool Opens;
    };
    constexpr std::array<Landing, 4> kLandings{{
        {"the lower half of its word", {0, -26}, true},
        {"just inside its left edge", {-23, 0}, true},
        {"the wood beside it", {-30, 0}, false},
        {"the wood below its word", {0, -32}, false},
    }};
    constexpr std::array<glm::ivec2, 4> kSizes{{{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}}};
    const auto leaderboardShows = [&] {
        const IngameUiLayout& widgets = UiManager::Instance()->Widgets();
        const Rect dialog = test::ShownRect(*widgets.LeaderboardPanel->Object().Find("PopUp"));
        return IsOpen(widgets.LeaderboardPanel) && !dialog.IsEmpty() &&
               Rect{Vector2(0), Screen::Size()}.Intersection(dialog) == dialog &&
               player.CanTap("LeaderboardPanel/Close");
    };

    options.Settings.erase("UserId");
    Start();
    player.TapText("Google Play Games");
    WaitForTown();
    for (const glm::ivec2 size : kSizes) {
        player.Resize(size.x, size.y);
        for (const Landing& landing : kLandings) {
            const std::string what = fmt::format("a tap on {} at {}x{}", landing.Where, size.x, size.y);
            if (!player.SeesWidget("Drawer")) player.Tap("Buttons/Social");
            const Rect face = UiManager::Instance()->Widgets().TopSocialLeaderboard->Area().ScreenRect();
            player.TapAt(face.Centre() + landing.FromMiddle * Screen::PixelsPerDp());
            player.Step(2);
            EXPECT_EQ(leaderboardShows(), landing.Opens) << what;
            EXPECT_EQ(player.SeesWidget("Drawer"), !landing.Opens) << what;
            if (!IsOpen(UiManager::Instance()->Widgets().LeaderboardPanel)) continue;
            player.Screenshot(
                fmt::format("ranks_{}x{}_{}", size.x, size.y, landing.FromMiddle.x == 0 ? "word" : "edge"));
            player.Tap("LeaderboardPanel/Close");
        }
    }
}

/// The words under the buttons along the bottom hang below their faces; a tap on them is a tap on the button, and on
/// the locked market's, a tap on its lock.
TEST_F(HudLayouts, TheWordsUnderTheMenuButtonsAreTheirsToo) {
    constexpr float kIntoTheWord = 2;  ///< In dp below the face, halfway down the part of the word that hangs.
    constexpr int kFramesForTheHint = 30;
    const auto seesTheLocksHint = [this] { return player.Sees("The marketplace is available"); };
    EnterTown();
    for (const Vector2Int size : test::kScreenSizes) {
        player.Resize(size.x, size.y);
        const IngameUiLayout& widgets = UiManager::Instance()->Widgets();
        const auto tapTheWord = [&](const Ref<ui::Button>& button) {
            const Rect face = button->Area().ScreenRect();
            player.TapAt({face.Centre().x, face.Min.y - kIntoTheWord * Screen::PixelsPerDp()});
            player.Step(2);
        };
        const std::string at = fmt::format(" at {}x{}", size.x, size.y);
        tapTheWord(widgets.TopShop);
        EXPECT_TRUE(IsOpen(widgets.StorePanel)) << "the shop" << at;
        if (IsOpen(widgets.StorePanel)) player.Tap("StorePanel/Close");

        // The lock's hint shows that the tap reached the lock, not merely that it missed the market.
        ASSERT_TRUE(player.SeesWidget("Market/Lock")) << at;
        ASSERT_FALSE(seesTheLocksHint()) << at;
        tapTheWord(widgets.TopMarket);
        for (int frame = 0; frame < kFramesForTheHint && !seesTheLocksHint(); ++frame) player.Step();
        EXPECT_TRUE(seesTheLocksHint()) << "the locked market's lock" << at;
        EXPECT_FALSE(IsOpen(widgets.AHPanel)) << "the locked market" << at;
        if (IsOpen(widgets.AHPanel)) player.Tap("AHPanel/Close");
        player.WaitUntil([&] { return !seesTheLocksHint(); });
    }
}

/// What a tap opened in the town: a selection, a building's bubble, the land for sale or a panel over the town.
std::vector<std::string> OpenedInTheTown(const test::Player& player) {
    std::vector<std::string> opened;
    if (!Selectable::AllSelected().empty()) opened.emplace_back("a selection");
    for (const char* widget : {"MapInfoUI/InfoPanel", "LandPanel"}) {
        if (player.SeesWidget(widget)) opened.emplace_back(widget);
    }
    for (const HudCover* cover : FindComponents<HudCover>()) {
        if (cover->IsEnabled() && cover->Object().IsActive()) opened.push_back(cover->Object().Name());
    }
    return opened;
}

/// Closes what a tap opened in the town, so that each tap is judged by itself.
void CloseWhatTheTownOpened(test::Player& player) {
    Selectable::DeselectAll();
    if (SegmentHilighter* land = FindComponent<TerrainUI>()->spawnedHighlighter.Get()) land->Object().Destroy();
    player.Step();
}

/// The HUD's readouts open nothing, and a tap on any part of what they draw stays with them, over buildings and the
/// sea alike. Each is tapped across each picture and text it shows; then the same places are tapped with the readouts
/// away, to show that the town lies behind some of them.
TEST_F(HudLayouts, NothingTheReadoutsDrawLetsATapThroughToTheTown) {
    EnterTown();
    for (const Vector2Int size : test::kScreenSizes) {
        player.Resize(size.x, size.y);
        player.Wait(0.5f);
        const IngameUiLayout& widgets = UiManager::Instance()->Widgets();
        std::vector<SceneObject*> readouts;
        for (SceneObject* holder : {&widgets.Counters->Object(), test::ObjectsAt("Buttons/Resources").at(0)}) {
            std::ranges::copy(holder->Children(), std::back_inserter(readouts));
        }
        for (const char* path : {"Buttons/Player/Experience", "Buttons/Player/Level", "Buttons/Shelf"}) {
            readouts.push_back(test::ObjectsAt(path).at(0));
        }
        std::erase_if(readouts, [](const SceneObject* readout) { return !readout->IsActive(); });
        // The middle and both ends of each part, where an icon stands out of its capsule.
        std::vector<std::pair<std::string, Vector2>> places;
        for (const SceneObject* readout : readouts) {
            for (const Rect& part : test::ShownRects(*readout)) {
                for (const float across : {0.1f, 0.5f, 0.9f}) {
                    const Vector2 place = glm::round(glm::mix(part.Min, part.Max, Vector2(across, 0.5f)));
                    if (std::ranges::find(places, place, &std::pair<std::string, Vector2>::second) == places.end())
                        places.emplace_back(readout->Name(), place);
                }
            }
        }
        // The four counters, three stores, the hourglass, the bar and the level, each with an icon or a text.
        ASSERT_GE(places.size(), 30u) << size.x << "x" << size.y;

        for (const auto& [name, place] : places) {
            // The level lies a little over the portrait, whose button opens the profile there.
            if (const SceneObject* hit = ui::HitTest(place); hit && hit->GetInParents<ui::Button>()) continue;
            player.TapAt(place);
            player.Step(2);
            const std::vector<std::string> opened = OpenedInTheTown(player);
            EXPECT_THAT(opened, testing::IsEmpty())
                << "a tap on " << name << " at (" << place.x << ", " << place.y << ") at " << size.x << "x" << size.y;
            CloseWhatTheTownOpened(player);
        }
        // Where no other widget lies behind them, the same taps reach the town.
        int reachedTheTown = 0;
        for (SceneObject* readout : readouts) readout->SetActive(false);
        for (const Vector2 place : places | std::views::values) {
            if (ui::HitTest(place)) continue;
            player.TapAt(place);
            player.Step(2);
            if (!OpenedInTheTown(player).empty()) ++reachedTheTown;
            CloseWhatTheTownOpened(player);
        }
        for (SceneObject* readout : readouts) readout->SetActive(true);
        EXPECT_GT(reachedTheTown, 0) << "no tap would have reached the town without the readouts at " << size.x << "x"
                                     << size.y;
    }
}

TEST_F(HudLayouts, TheArenaButtonLeadsThereAndTheCornerButtonBack) {
    EnterTown();
    player.Tap("Buttons/Arena");
    player.WaitUntil(
        [this] { return player.CanTap("ArenaTop/Leave") && !TavoSceneManager::Instance()->IsChangingScene(); });
    EXPECT_FALSE(player.SeesWidget("Buttons/Build"));
    EXPECT_FALSE(player.SeesWidget("DirovIndicator"));
    EXPECT_TRUE(player.SeesWidget("Counters"));
    player.Tap("ArenaTop/Leave");
    player.WaitUntil([this] { return player.CanTap("Buttons/Build"); });
    EXPECT_TRUE(player.SeesWidget("DirovIndicator"));
}

TEST_F(HudLayouts, FitEveryScreen) {
    EnterTown();
    player.ScreenshotAllSizes("hud");
    Prepare([](server::Player& owner) {
        server::MakeRich(owner);
        server::SetLevel(owner, 12);
        owner.Wallet = {9'999'999, 99'999};
    });
    player.Wait(1.5f);
    for (const char* button : {"Buttons/Social", "Buttons/Settings"}) {
        for (int turn = 0; turn < 2; ++turn) {
            player.Tap(button);
            player.Turn();
        }
        player.ScreenshotAllSizes(button == std::string("Buttons/Social") ? "hud-rich" : "settings");
    }
}

}  // namespace
}  // namespace tavo
