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
constexpr float kBubbleGap = 12;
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

Node Spotlight(TutorialPopUp& popUp) {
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
        .Fill(-kSpotlightRim)
        .Bind(popUp.Spotlight);
}

/// Taps towards the target from outside it, in front of the bubble; the bubble moves it to the side that is free.
Node TappingHand(TutorialPopUp& popUp) {
    constexpr Vector2 kFingertip{0.4f, 1};  // Of the picture, which points up.
    const auto tap = [](SceneObject& hand) {
        Tween::Scale(hand, Vector3(0.8f), 0.45f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    };
    return Icon("Hand", "hand", 40)
        .At(ui::kCentre, {0, -theme::kTouch / 2})
        .Pivot(kFingertip)
        .Order(1)
        .Do(tap)
        .Bind(popUp.Hand);
}

/// The picture's tail points down, its flat side over the bubble's border; the others are turned from it, each to point
/// outwards. As a part of the bubble it takes the touches on it, since it may lie over another control, as over a
/// list's tabs when the row it points at has slid under them; all but its point, which may touch the target.
Node BubbleTail(std::string name, Vector2 edge) {
    constexpr float kOverlap = 5;
    const bool upwards = edge == ui::kTop;
    const bool sideways = edge.y == ui::kCentre.y;
    const float reach = kBubbleTail.y / 2 - (upwards || sideways ? kOverlap - 2 : kOverlap);
    const Vector2 outwards = 2.0f * (edge - ui::kCentre);
    // Its point is at the bottom of the picture.
    const float onTarget = std::max(kBubbleTail.y / 2 + reach - kBubbleGap, 0.0f);
    return Art(std::move(name), "skin/bubble_tail")
        .Size(kBubbleTail.x, kBubbleTail.y)
        .At(edge, reach * outwards)
        .Pivot(ui::kCentre)
        .With<ui::Image>([onTarget](ui::Image& image) {
            image.TouchMargin.y = -onTarget / 2;
            image.TouchShift.y = onTarget / 2;
        })
        .Do([upwards, outwards, sideways](SceneObject& tail) {
            if (upwards) tail.SetLocalScale({1, -1, 1});
            if (sideways) tail.SetLocalEulerAngles({0, 0, 90 * outwards.x});
        });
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
            BubbleTail("ArrowLeft", ui::kMiddleLeft).Hidden().Bind(popUp.ArrowLeft),
            BubbleTail("ArrowRight", ui::kMiddleRight).Hidden().Bind(popUp.ArrowRight),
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
        popUp.SpotlightRim = kSpotlightRim;
        popUp.MaxWidth = kBubbleMaxWidth;
        popUp.TailSize = kBubbleTail;
        const Node catcher =
            Art("Button").Tint(kClear).Tappable().With<ui::Image>([](ui::Image& image) { image.SetEnabled(false); });
        const Node blocker = Group("Blocker", {Spotlight(popUp), catcher, TappingHand(popUp)}).Size(theme::kTouch);
        return Group("", {blocker.Hidden().Bind(popUp.Blocker), BubbleBody(popUp)})
            .Fill()
            .Fade(0)
            .With<ui::FadeGroup>([](ui::FadeGroup& group) { group.BlocksTouches = false; })
            .Bind(popUp.TotalCanvasGroup);
    }).Template();
}

}  // namespace tavo
