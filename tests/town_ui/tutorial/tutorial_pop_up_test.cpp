/*
 * Shows the tutorial's hint bubble against real buttons and checks where it stands, which taps it
 * lets through and when it goes away. Each test makes a bubble from the template, calls `Init()`
 * with a way to find the target, and then steps or taps through the player. Counters in the
 * fixture record taps and callbacks, and the `Ref` to the bubble turns false once it is destroyed.
 */
#include "town_ui/tutorial/tutorial_pop_up.h"

#include "engine/platform/screen.h"
#include "engine/time/clock.h"
#include "engine/ui/pointer/hit_test.h"
#include "scenes/town_ui/tutorial/hint_bubble.h"
#include "tests/scenes/kit/kit_test.h"

namespace tavo {
namespace {

class HintBubble : public test::KitTest {
protected:
    static constexpr float kForever = TutorialPopUp::kNoLifetime;

    ui::Rectangle& AddButton(std::string name, Vector2 anchor, int& taps) {
        // The handler keeps a reference to `taps`, so the counter must outlive the button; the
        // fixture's members do.
        return Show(kit::IconButton(std::move(name), "quests").At(anchor).OnClick([&taps] { ++taps; }));
    }
    Ref<TutorialPopUp> NewBubble() { return HintBubbleTemplate().Instantiate(&root).Get<TutorialPopUp>(); }
    // The search holds the target by reference, so the target must still exist whenever the bubble
    // looks for it. That is why the placement test destroys the bubble first.
    static TutorialPopUp::TargetSearch Finds(ui::Rectangle& target) {
        return [&target] { return &target; };
    }

    int targetTaps = 0;
    int otherTaps = 0;
    int advanced = 0;
    int gone = 0;
};

TEST_F(HintBubble, StandsBesideItsTargetOnTheScreenAndPointsAtIt) {
    using enum TutorialPopUp::Side;
    // Zero stands for the button's own width, which is then left as it is.
    constexpr float kNarrow = 0;
    constexpr float kWiderThanTheScreen = 2000;
    const struct {
        Vector2 Anchor;
        float Width;
        bool ForceBelow;
        TutorialPopUp::Side Side;
    } cases[] = {
        {ui::kCentre, kNarrow, false, Above},
        {ui::kCentre, kNarrow, true, Below},
        {ui::kMiddleLeft, kNarrow, true, Below},
        {ui::kTopLeft, kNarrow, false, Below},
        {ui::kTopRight, kNarrow, false, Below},
        {ui::kBottomRight, kNarrow, false, Above},
        {ui::kCentre, kWiderThanTheScreen, false, Above},
        {ui::kTop, kWiderThanTheScreen, false, Below},
    };
    for (const auto& [anchor, width, forceBelow, side] : cases) {
        ui::Rectangle& target = AddButton("Target", anchor, targetTaps);
        if (width > 0) target.SetWidth(width);
        const Ref<TutorialPopUp> bubble = NewBubble();
        bubble->Init("Tap here", Finds(target), kForever, forceBelow);
        // The same bubble is kept through both turns, so it must find its place again whenever the
        // screen changes.
        for (int turn = 0; turn < 2; ++turn) {
            SCOPED_TRACE(fmt::format("anchor {} {}, width {}, turn {}", anchor.x, anchor.y, width, turn));
            player.Turn();
            player.Step(3);
            // Stops here on a wrong side, because the gap and arrow checks below are worked out
            // from `side`.
            ASSERT_EQ(bubble->Placed, side);
            // The bubble's offsets are in dp and the rectangles in pixels, so each offset is
            // scaled before it is compared.
            const float scale = Screen::PixelsPerDp();
            const Rect body = bubble->MainPanel->ScreenRect();
            const Rect aim = target.ScreenRect();
            const float gap = side == Above   ? body.Min.y - aim.Max.y
                              : side == Below ? aim.Min.y - body.Max.y
                              : side == Right ? body.Min.x - aim.Max.x
                                              : aim.Min.x - body.Max.x;
            EXPECT_NEAR(gap, bubble->YOffset * scale, 0.1);
            // Over or under a target at the side, it slides along it up to the least gap to the screen's side.
            const float margin = std::min(body.Min.x, Screen::Size().x - body.Max.x);
            if (anchor == ui::kMiddleLeft) {
                EXPECT_NEAR(margin, bubble->XPadding * scale, 0.1);
            } else {
                EXPECT_GE(margin, bubble->XPadding * scale - 0.1);
            }
            // The union with the screen equals the screen only if the body doesn't stick out on
            // any side.
            EXPECT_TRUE(body.Union({Vector2(0), Screen::Size()}) == Rect({Vector2(0), Screen::Size()}));

            // The arrow sits on the edge facing the target: a bubble above it shows its bottom
            // arrow.
            const std::pair<ui::Rectangle*, TutorialPopUp::Side> arrows[] = {{bubble->ArrowBot.Get(), Above},
                                                                             {bubble->ArrowTop.Get(), Below},
                                                                             {bubble->ArrowLeft.Get(), Right},
                                                                             {bubble->ArrowRight.Get(), Left}};
            for (const auto& [arrow, itsSide] : arrows) EXPECT_EQ(arrow->Object().IsActive(), itsSide == side);
            const ui::Rectangle& shown =
                *std::ranges::find(arrows, side, &std::pair<ui::Rectangle*, TutorialPopUp::Side>::second)->first;
            // Above or below, the arrow must line up with the target in x, otherwise in y. This
            // holds even where the body has slid aside to stay on the screen.
            const int along = side == Above || side == Below ? 0 : 1;
            EXPECT_NEAR(shown.ScreenRect().Centre()[along], aim.Centre()[along], 0.1);
        }
        bubble->Object().Destroy();
        target.Object().Destroy();
    }
}

TEST_F(HintBubble, LetsOnlyItsTargetBeTappedAndAdvancesOnce) {
    ui::Rectangle& target = AddButton("Target", ui::kCentre, targetTaps);
    const ui::Rectangle& other = AddButton("Other", ui::kBottomLeft, otherTaps);
    for (const bool copyListeners : {false, true}) {
        SCOPED_TRACE(copyListeners);
        // `otherTaps` is not reset, as it must stay at zero through both passes.
        targetTaps = advanced = 0;
        const Ref<TutorialPopUp> bubble = NewBubble();
        // `copyListeners` also serves as the force-below argument, so the two passes cover both
        // sides as well as both ways of listening.
        bubble->Init(
            "Select this item", Finds(target), kForever, copyListeners, true, [&] { ++advanced; }, copyListeners);
        player.Wait(0.4f);
        player.ScreenshotAllSizes(copyListeners ? "hint_below" : "hint_above");

        // A target that comes back is listened to afresh, but not twice.
        target.Object().SetActive(false);
        player.Step(2);
        target.Object().SetActive(true);
        player.Step(3);

        player.TapAt(other.ScreenRect().Centre());
        // Four pixels past the target's corner is just outside it, so this tap must be swallowed
        // like the one on the other button.
        player.TapAt(target.ScreenRect().Max + Vector2(4));
        EXPECT_EQ(otherTaps + targetTaps + advanced, 0);
        player.TapAt(target.ScreenRect().Centre());
        EXPECT_EQ(targetTaps, 1);
        // The second tap comes while the bubble is leaving, and must not advance the tutorial
        // again.
        player.TapAt(target.ScreenRect().Centre());
        EXPECT_EQ(advanced, 1);
        player.Wait(0.3f);
        EXPECT_FALSE(bubble);
    }
}

TEST_F(HintBubble, TakesTheTouchesOnItForAsLongAsItShows) {
    ui::Rectangle& target = AddButton("Target", ui::kCentre, targetTaps);
    const Ref<TutorialPopUp> bubble = NewBubble();
    bubble->Init("Tap here", [&target] { return target.Object().IsActive() ? &target : nullptr; }, kForever);
    player.Wait(0.4f);
    // Its target goes for good, and it looks for it where it stood, then fades away.
    target.Object().SetActive(false);
    int shown = 0;
    // Runs until the bubble is destroyed, checking each frame in which it can be seen, the fading
    // ones included.
    for (; bubble; player.Step()) {
        if (bubble->TotalCanvasGroup->Alpha <= 0) continue;
        ++shown;
        const Rect body = bubble->MainPanel->ScreenRect();
        EXPECT_TRUE(ui::IsPointerOver(bubble->Object(), body.Centre())) << "A tap on it reaches what lies beneath";
    }
    // Makes sure the loop above really had visible frames to check.
    EXPECT_GT(shown, 5);
}

TEST_F(HintBubble, GivesUpAfterFiveSearches) {
    int searches = 0;
    const auto findsNothing = [&]() -> ui::Rectangle* { return ++searches, nullptr; };
    // An empty advance callback is allowed here. Giving up still calls the last callback, and only
    // once.
    NewBubble()->Init("Lost", findsNothing, kForever, false, true, {}, false, [&] { ++gone; });
    player.Wait(0.5f);
    EXPECT_EQ(searches, 5);
    EXPECT_EQ(gone, 1);
}

TEST_F(HintBubble, EndsAfterItsLifetimeEvenWhileTheGameIsPaused) {
    const Ref<TutorialPopUp> bubble = NewBubble();
    bubble->Init("Your inventory is full", Finds(AddButton("Target", ui::kCentre, targetTaps)), 2);
    // With the time scale at zero, game time stands still, so the lifetime of 2 seconds has to run
    // on unscaled time. The bubble is still there after 110 steps and gone after 140.
    Clock::SetTimeScale(0);
    player.Step(110);
    EXPECT_TRUE(player.Sees("Your inventory is full"));
    EXPECT_FALSE(player.SeesWidget("Dismiss"));
    player.Step(30);
    EXPECT_FALSE(bubble);
}

TEST_F(HintBubble, WithoutATargetWaitsForItsOwnButton) {
    AddButton("Other", ui::kBottomLeft, otherTaps);
    const Ref<TutorialPopUp> bubble = NewBubble();
    // Until `Init()` is called, the bubble must not block the buttons beneath it.
    EXPECT_TRUE(player.CanTap("Other"));

    // The empty search means there is no target: the bubble blocks the other button, shows no
    // bottom arrow, and is closed by its own Dismiss, which fires both callbacks once.
    bubble->Init(
        "Welcome, Sire\nWe shall do a quick tutorial\non questing and crafting!", {}, kForever, false, true,
        [&] { ++advanced; }, false, [&] { ++gone; });
    player.Wait(0.4f);
    player.ScreenshotAllSizes("hint_welcome");
    EXPECT_FALSE(player.CanTap("Other"));
    EXPECT_FALSE(player.SeesWidget("ArrowBot"));
    player.Tap("Dismiss");
    player.Wait(0.3f);
    EXPECT_EQ(advanced, 1);
    EXPECT_EQ(gone, 1);
}

}  // namespace
}  // namespace tavo
