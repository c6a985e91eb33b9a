/*
 * Plays the tutorial in both orientations: the welcome walkthrough up to a first order, the ways
 * it can break off, and the hints for levels and features. Progress lives in LocalSettings, which
 * the tests preset to skip or replay a part. Read checks a bubble and Follow also taps where it
 * points, and the walkthrough is followed in order, first to the quests and then to the order.
 */
#include "engine/platform/local_settings.h"
#include "engine/platform/screen.h"
#include "tests/support/either_way_up.h"
#include "tests/support/layout_audit.h"
#include "town_ui/tutorial/tutorial_manager.h"
#include "town_ui/tutorial/tutorial_pop_up.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

class Tutorial : public test::EitherWayUp {
protected:
    static constexpr int kMarketLevel = 4;
    static constexpr float kLongestHintSeconds = 4.5f;

    // Set in the constructor, so it holds before any test enters the town.
    Tutorial() { showsTutorial = true; }

    static bool Playing() { return TutorialManager::Instance()->WelcomeTutPlaying; }
    static size_t Bubbles() { return FindComponents<TutorialPopUp>().size(); }

    void SetLevel(int level) {
        Prepare([level](server::Player& saved) { server::SetLevel(saved, level); });
    }

    void EnterTownPastTheWelcome() {
        // The first test finds 1 here once the town is reached, while -1 is what the second test
        // writes to have the walkthrough play again.
        EnterTown([] { LocalSettings::SetInt("QuestTutorialIndex", 1); });
    }

    // Waits up to 2 seconds for the text and a little longer before it audits the newest bubble's
    // panel and takes its picture. The reference is to the live bubble, so use it at once.
    TutorialPopUp& Read(std::string_view text, std::string_view picture) {
        player.WaitForText(text, 2);
        player.Wait(0.35f);
        TutorialPopUp& bubble = *FindComponents<TutorialPopUp>().back();
        EXPECT_THAT(test::AuditLayout(&bubble.MainPanel->Object()), testing::IsEmpty());
        player.Screenshot(fmt::format("tutorial_{}_{}", Orientation(), picture));
        return bubble;
    }

    /// Taps what the bubble with `text` points at.
    void Follow(std::string_view text, std::string_view picture) {
        player.TapAt(Read(text, picture).Blocker->ScreenRect().Centre());
    }

    void FollowToTheQuests() {
        Follow("Welcome, Sire", "1");
        Follow("our available quests", "2");
    }

    void FollowToTheOrder() {
        Follow("Select this item", "3");
        Follow("go ahead and craft it", "4");
        Follow("the craft window", "5");
    }

    // Turns twice, so the screen ends as it began whether or not turning is allowed. Only the
    // first turn is judged.
    bool ScreenTurns() {
        const bool landscape = KeshServer::Utilities::IsLandscape();
        player.Turn();
        const bool turned = landscape != KeshServer::Utilities::IsLandscape();
        player.Turn();
        return turned;
    }
};

TEST_P(Tutorial, TheWalkthroughLeadsToAFirstOrderAndPlaysOnce) {
    showsNews = true;
    // Without a stored user the game starts at its sign-in choice, which the next tap answers.
    options.Settings.erase("UserId");
    Start();
    player.TapText("Google Play Games");
    WaitForTown();
    EXPECT_EQ(LocalSettings::GetInt("QuestTutorialIndex"), 1);
    player.WaitForText("Welcome to the island");
    player.Tap("News/Close");
    EXPECT_EQ(KeshServer::Utilities::IsLandscape(), !IsUpright());
    EXPECT_FALSE(ScreenTurns());

    FollowToTheQuests();
    FollowToTheOrder();
    Read("craft the maximum amount.", "6");
    // The order can't be accepted past the last bubble. Follow then reads the same bubble again
    // and taps through it.
    EXPECT_FALSE(player.CanTap("OrderConfirmation/Button Accept"));
    Follow("craft the maximum amount.", "6");
    player.Wait(0.5f);
    EXPECT_EQ(Hub().CraftingQ->CraftingOrders.size(), 1);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_TRUE(ScreenTurns());

    // A second entry with the stored progress must bring no bubble.
    EnterTown();
    player.Wait(0.5f);
    EXPECT_EQ(Bubbles(), 0);
}

TEST_P(Tutorial, AWalkthroughThatCannotGoOnSetsThePlayerFree) {
    const auto expectFreedom = [&] {
        // Playing has to end by itself within 2 seconds. The bubbles get a moment more to go, and
        // the screen must turn again.
        player.WaitUntil([] { return !Playing(); }, 2);
        player.Wait(0.3f);
        EXPECT_EQ(Bubbles(), 0);
        EXPECT_TRUE(ScreenTurns());
    };
    // Quitting under the first bubble must not start the second.
    EnterTown();
    player.WaitForText("Welcome, Sire");

    const auto forget = [] { LocalSettings::SetInt("QuestTutorialIndex", -1); };
    EnterTown(forget);
    FollowToTheQuests();
    player.Wait(0.3f);
    player.Tap("QuestPanel/Close");
    expectFreedom();

    EnterTown(forget);
    FollowToTheQuests();
    // Emptied halfway, so bubbles 3 to 5 still come, but the walkthrough must end there instead of
    // reaching the sixth.
    Prepare([](server::Player& saved) { saved.Inventory.ResourcesAmount = {0, 0, 0}; });
    FollowToTheOrder();
    expectFreedom();
}

TEST_P(Tutorial, TheHintsOfANewLevelWaitForTheOpenPanelAndShowOnce) {
    EnterTownPastTheWelcome();
    player.Tap("Buttons/Quests");
    SetLevel(2);
    player.Wait(0.5f);
    EXPECT_EQ(LocalSettings::GetInt("AvatarTutorial"), 1);
    player.Tap("QuestPanel/Close");
    Follow("edit your profile", "profile");
    Read("change your avatar", "profile_details");
    EXPECT_TRUE(player.Sees("change your name"));
    player.Wait(kLongestHintSeconds);

    SetLevel(kMarketLevel);
    // The new level is reached with the profile panel open, so the market hint must hold back
    // until that panel closes.
    player.Wait(1);
    EXPECT_EQ(Bubbles(), 0);
    player.Tap("ProfilePanel/Close");
    Read("The Market has been unlocked!", "market");
    player.Wait(kLongestHintSeconds);
    // Setting the same level again must not repeat the hint.
    SetLevel(kMarketLevel);
    player.Wait(1);
    EXPECT_EQ(Bubbles(), 0);
}

TEST_P(Tutorial, EachFeatureIsExplainedWhenItIsFirstMet) {
    constexpr int kBarrelId = 9;
    // Level 3 is one short of the market, so its lock is still there to tap.
    SetLevel(kMarketLevel - 1);
    EnterTown([] { LocalSettings::SetInt("AvatarTutorial", 2); });
    const auto expectHint = [&](std::string_view text, std::string_view picture) {
        Read(text, picture);
        // Nothing is tapped here: the hint must go by itself within 4.5 seconds.
        player.WaitUntil([] { return Bubbles() == 0; }, kLongestHintSeconds);
    };
    const auto expectNoHint = [&] {
        player.Wait(0.6f);
        EXPECT_EQ(Bubbles(), 0);
    };

    player.Tap("Market/Lock");
    expectHint("at level 4", "lock");
    player.Tap("Buttons/Build");
    expectHint("By clicking the info button", "builder");
    UiManager::Instance()->FilterBuildings(1);
    expectNoHint();
    player.Tap(IsUpright() ? "Buttons/Crafting" : "BuilderPanel/Close");

    player.Tap("Buttons/Quests");
    for (int opening = 1; opening <= 3; ++opening) {
        player.Tap("Orders/ItemHolder/Button");
        // Openings 1 and 2 bring the hint and opening 3 doesn't. The third is left by the button
        // that leads to crafting, ready for the recipe steps below.
        opening < 3 ? expectHint("at level 4", "search") : expectNoHint();
        player.Tap(opening < 3 ? "ItemSelect/Close" : "ItemSelect/Button Cancel");
    }

    UiManager::Instance()->OnCraftableSelect(kBarrelId, true, 0);
    expectHint("blueprints of another", "recipe");
    UiManager::Instance()->OnCraftableSelect(kBarrelId, true, 0);
    // The first tap on the notice stays silent and the second explains it.
    player.Tap("ResourceNotify");
    expectNoHint();
    player.Tap("ResourceNotify");
    expectHint("ANY of the resources", "notify");
    player.Tap("CraftingNotify");
    player.Tap("CraftingNotify");
    // Two quick taps must leave one bubble, not a stack of two.
    EXPECT_EQ(Bubbles(), 1);
    player.WaitForText("the FIRST order", 1);
}

TAVO_PLAY_EITHER_WAY_UP(Tutorial);

}  // namespace
}  // namespace tavo
