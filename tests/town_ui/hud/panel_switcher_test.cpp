/*
 * Enters the town and sends panel numbers to the UI manager, then checks which panels are open,
 * which top button is marked and how many window sounds were played. Each table row is a sequence
 * of calls starting from closed panels, run by `Check()`. Landscape and portrait have their own
 * tables, because in portrait the workshop stays open beneath the others. A last test steps
 * through the notification choices and enters the town again to see that they were kept.
 */
#include <gmock/gmock.h>

#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

using enum GamePanel;

class PanelSwitcher : public test::GameFixture {
protected:
    struct Case {
        std::vector<GamePanel> Calls;
        // Must be listed in order of panel number, since `OpenPanels()` collects them that way and
        // the vectors are compared whole.
        std::vector<GamePanel> Open;
        std::string ChosenButtons;
        int WindowSounds;
    };

    static std::vector<GamePanel> OpenPanels() {
        const IngameUiLayout& all = UiManager::Instance()->Widgets();
        // A panel's place in this array is its `GamePanel` number, which the loop casts back. A
        // new or moved enumerator needs the same change here.
        const std::array byNumber{all.WorkshopPanel,    all.OrderConfirmation,  all.BuilderPanel,
                                  all.OrderCancelation, all.QuestPanel,         all.AHPanel,
                                  all.SOCPanel,         all.BuildInfoPanel,     all.ProfilePanel,
                                  all.AvatarSelection,  all.AvatarConfirmation, all.ChangeNamePanel,
                                  all.StorePanel,       all.SettingsPanel,      all.LeaderboardPanel};
        std::vector<GamePanel> open;
        for (size_t number = 0; number < byNumber.size(); ++number) {
            if (IsOpen(byNumber[number])) open.push_back(static_cast<GamePanel>(number));
        }
        return open;
    }

    static std::string ChosenButtons() {
        const HudWidgets& hud = UiManager::Instance()->Widgets();
        std::string names;
        for (const auto& button :
             {hud.TopBuild, hud.TopCrafting, hud.TopQuests, hud.TopMarket, hud.TopShop, hud.TopSettings}) {
            // The chosen button is the one that can't be pressed. Names are joined without a
            // separator, so two chosen buttons would show up as one longer word.
            if (!button->IsInteractable()) names += button->Object().Name();
        }
        return names;
    }

    void Check(const std::vector<Case>& cases) {
        UiManager& manager = *UiManager::Instance();
        for (const Case& expected : cases) {
            SCOPED_TRACE(&expected - cases.data());
            // Closing comes before the log capture starts, so sounds from the previous row's
            // clean-up are not counted.
            manager.CloseAll(None);
            const test::LogCapture log;
            // Passed as a plain number, so a row can also try one that has no panel, such as 99.
            for (const GamePanel panel : expected.Calls) manager.ShowHideWindow(static_cast<int>(panel));
            player.Step();
            EXPECT_EQ(OpenPanels(), expected.Open);
            EXPECT_EQ(ChosenButtons(), expected.ChosenButtons);
            EXPECT_EQ(log.Count("PlaySFX: WindowOpen"), expected.WindowSounds);
        }
    }
};

TEST_F(PanelSwitcher, InLandscapeAMainPanelClosesTheOthersAndAPopUpNone) {
    EnterTown();
    // A main panel sounds on opening but not on closing: Workshop twice gives one sound and leaves
    // nothing open. For Workshop, OrderConfrimation, Builder the pop-up is silent and Builder
    // closes both, which makes two sounds.
    Check({
        {{None, GamePanel{99}}, {}, "", 0},
        {{Workshop}, {Workshop}, "Crafting", 1},
        {{Workshop, Workshop}, {}, "", 1},
        {{Workshop, OrderConfrimation, OrderCancelation},
         {Workshop, OrderConfrimation, OrderCancelation},
         "Crafting",
         1},
        {{Workshop, OrderConfrimation, Builder}, {Builder}, "", 2},
        {{Builder, BuildInfoPanel, QuestPanel}, {QuestPanel}, "Quests", 2},
        {{QuestPanel, SearchOrCraftPanel}, {QuestPanel, SearchOrCraftPanel}, "Quests", 1},
        {{SearchOrCraftPanel, AuctionHousePanel}, {AuctionHousePanel}, "Market", 1},
        {{AuctionHousePanel, ProfilePanel}, {ProfilePanel}, "", 2},
        {{ProfilePanel, AvatarSelectionPanel, BuyAvatarPanel},
         {ProfilePanel, AvatarSelectionPanel, BuyAvatarPanel},
         "",
         2},
        {{ProfilePanel, ChangeNamePanel, StorePanel}, {StorePanel}, "Shop", 2},
        {{StorePanel, SettingsPanel}, {SettingsPanel}, "", 2},
        {{SettingsPanel, Leaderboard}, {Leaderboard}, "", 2},
    });
}

TEST_F(PanelSwitcher, InPortraitTheWorkshopLiesUnderEverything) {
    // The size has to be set before the town is entered.
    options.Size = {720, 1280};
    EnterTown();
    // With no panel asked for, the workshop is open and silent. Calling it over Builder closes
    // Builder and still sounds, hence two.
    Check({
        {{None}, {Workshop}, "Crafting", 0},
        {{Builder}, {Workshop, Builder}, "Build", 1},
        {{Builder, Workshop}, {Workshop}, "Crafting", 2},
        {{Builder, AuctionHousePanel}, {Workshop, AuctionHousePanel}, "Market", 2},
        {{QuestPanel}, {Workshop, QuestPanel}, "Quests", 1},
        {{SettingsPanel}, {Workshop, SettingsPanel}, "Crafting", 1},
        {{Leaderboard}, {Workshop, Leaderboard}, "", 1},
    });
}

TEST_F(PanelSwitcher, ANotificationChoiceCyclesFromAllThroughOffAndAnyAndIsKept) {
    EnterTown();
    // Asks for the manager on each call, so no widget reference is held across the second
    // `EnterTown()`.
    const auto fills = [] {
        const IngameUiLayout& widgets = UiManager::Instance()->Widgets();
        return Vector2(widgets.ResourceNotifyFillImage->FillAmount, widgets.CraftingNotifyFillImage->FillAmount);
    };
    for (const float fill : {0.0f, 0.5f, 1.0f}) {
        UiManager::Instance()->OnResourceNotify();
        EXPECT_EQ(fills(), Vector2(fill, 1));
    }
    // One press takes crafting from 1 to 0, while resources have gone full circle to 1. The
    // differing values show that each choice is kept separately.
    UiManager::Instance()->OnCraftingQueueNotify();
    EnterTown();
    EXPECT_EQ(fills(), Vector2(1, 0));
}

}  // namespace
}  // namespace tavo
