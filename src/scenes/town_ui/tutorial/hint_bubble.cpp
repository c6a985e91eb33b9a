#include "scenes/town_ui/tutorial/hint_bubble.h"

#include "base/orientation.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout/content_fitter.h"
#include "scenes/kit/kit.h"
#include "town_ui/tutorial/tutorial_pop_up.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kBubbleMaxWidth = 440;
constexpr float kBubbleGap = 16;
constexpr Vector2 kBubbleTail{24, 16};
constexpr float kStewardSize = 60;
constexpr float kSpotlightRim = 10;
constexpr float kShadeReach = 4000;

/// Dims and blocks everything beyond one edge of the spotlight; touches stop at the target itself.
Node ShadeBeyond(Vector2 edge) {
    const Node shade = Art("Shade").Tint(theme::kDim).With<ui::Image>([](ui::Image& image) {
        image.TouchMargin = Vector2(kSpotlightRim);
    });
    const bool sideways = edge.y == ui::kCentre.y;
    return (sideways ? shade.Width(kShadeReach).Dock(edge) : shade.Size(2 * kShadeReach, kShadeReach).At(edge))
        .Pivot(1.0f - edge);
}

Node Spotlight() {
    const auto pulse = [](ui::Image& ring) {
        Tween::Value(1.0f, 0.5f, 0.6f, WeakBind(ring, &ui::Image::SetAlpha))
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo)
            .BindTo(ring);
    };
    return Group("Spotlight",
        {
            ShadeBeyond(ui::kTop),
            ShadeBeyond(ui::kBottom),
            ShadeBeyond(ui::kMiddleLeft),
            ShadeBeyond(ui::kMiddleRight),
            Art("Hole", "skin/spotlight").Tint(theme::kDim).Untouchable(),
            Art("Ring", "skin/highlight").Tint(theme::kGold).Untouchable().With<ui::Image>(pulse),
        })
        .Fill(-kSpotlightRim);
}

/// Taps at the target's lower right, in front of the bubble.
Node TappingHand() {
    const auto tap = [](SceneObject& hand) {
        Tween::Scale(hand, Vector3(0.8f), 0.45f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    };
    return Icon("Hand", "hand", 40).At(ui::kMiddleRight, {-20, 4}).Pivot(ui::kTopLeft).Order(1).Do(tap);
}

Node BubbleTail(std::string name, Vector2 edge) {
    constexpr float kOverlap = 5;
    const bool upwards = edge == ui::kTop;
    const float reach = kBubbleTail.y / 2 - (upwards ? kOverlap - 2 : kOverlap);
    return Art(std::move(name), "skin/bubble_tail")
        .Size(kBubbleTail.x, kBubbleTail.y)
        .At(edge, {0, upwards ? reach : -reach})
        .Pivot(ui::kCentre)
        .Untouchable()
        .Do([upwards](SceneObject& tail) { tail.SetLocalScale({1, upwards ? -1 : 1, 1}); });
}

Node BubbleBody(TutorialPopUp& popUp) {
    // The hints break their own lines, and upright the longest must still fit beside the steward.
    const float textSize = KeshServer::Utilities::IsLandscape() ? 15 : 14;
    return Column("MainPanel",
        {
            Row("Speech", {Icon("Steward", "tutorial/steward", kStewardSize).Hidden().Bind(popUp.Speaker),
                              Label("InfoText", "", Style::Strong).TextSize(textSize).Centred().Bind(popUp.InfoText)})
                .Gap(6)
                .Centred(),
            TextButton("Dismiss", "Continue").Width(150).Hidden().Bind(popUp.DismissButon),
            BubbleTail("ArrowBot", ui::kBottom).Bind(popUp.ArrowBot),
            BubbleTail("ArrowTop", ui::kTop).Hidden().Bind(popUp.ArrowTop),
        })
        .On(Backing::Bubble)
        .At(ui::kCentre)
        .Bind(popUp.MainPanel)
        .With<ui::ContentFitter>([](ui::ContentFitter& fitter) {
            const float room = Screen::Size().x / Screen::PixelsPerDp() - 2 * theme::kSafeMargin;
            fitter.Fit(ui::Axis::Horizontal, 0, std::min(kBubbleMaxWidth, room));
        });
}

}  // namespace

ObjectTemplate HintBubbleTemplate() {
    return Owned<TutorialPopUp>("TutorialPopUp", [](TutorialPopUp& popUp) {
        popUp.YOffset = kBubbleGap;
        popUp.XPadding = theme::kSafeMargin;
        const Node catcher =
            Art("Button").Tint(kClear).Tappable().With<ui::Image>([](ui::Image& image) { image.SetEnabled(false); });
        const Node blocker = Group("Blocker", {Spotlight(), catcher, TappingHand()}).Size(theme::kTouch);
        return Group("", {blocker.Hidden().Bind(popUp.Blocker), BubbleBody(popUp)})
            .Fill()
            .Fade(0)
            .With<ui::FadeGroup>([](ui::FadeGroup& group) { group.BlocksTouches = false; })
            .Bind(popUp.TotalCanvasGroup);
    }).Template();
}

}  // namespace tavo
