// Where a hint bubble and its hand stand: beside the target, never over it or over what it shows.

#include <limits>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/text/text.h"
#include "town_ui/tutorial/tutorial_pop_up.h"

namespace tavo {
namespace {

using Side = TutorialPopUp::Side;

/// Beside the target first: above or below it a bubble hides the title of the panel or the row of the target.
constexpr std::array kSidesInTurn{Side::Right, Side::Left, Side::Above, Side::Below};
constexpr std::array kSidesBelowFirst{Side::Below, Side::Right, Side::Left, Side::Above};
// What a bubble covers counts by its area and by how much it matters. A control that could be tapped comes first, as
// before; of the rest, a panel's title, then another control, then a text.
constexpr float kTappableWeight = 100;
constexpr float kTitleWeight = 20;
constexpr float kShownWeight = 1;
constexpr float kTextWeight = 0.5f;
constexpr float kSamePanelFactor = 4;
constexpr std::string_view kTitle = "Title";
constexpr std::string_view kPanel = "PopUp";
/// Shares of the widest a bubble grows, tried in turn until one fits beside its target covering nothing.
constexpr std::array kWidthsInTurn{1.0f, 0.75f, 0.6f};
constexpr float kNarrowest = 220;  ///< In dp; for the longest words of a hint, with the steward beside them.
/// In dp; without the steward, which gives way where a bubble finds no room beside its target otherwise.
constexpr float kNarrowestAlone = 150;
constexpr float kTailInset = 14;  ///< In dp, so that a tail clears the bubble's rounded corners.
constexpr float kHandGap = 2;     ///< In dp, between the fingertip and what it points at.

bool IsVertical(Side side) {
    return side == Side::Above || side == Side::Below;
}

/// Within half a pixel: a bubble slid to the margin may miss it by a rounding.
bool IsInside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return glm::all(glm::greaterThanEqual(inner.Min, outer.Min - kSlack)) &&
           glm::all(glm::lessThanEqual(inner.Max, outer.Max + kSlack));
}

}  // namespace

Rect TutorialPopUp::ShownArea(const ui::Rectangle& widget) {
    Rect shown = widget.ScreenRect();
    for (const ui::Graphic* graphic : widget.Object().GetAllInChildren<ui::Graphic>()) {
        if (graphic->IsEnabled() && graphic->GetColor().A > 0) shown = shown.Union(graphic->Area().ScreenRect());
    }
    return shown;
}

void TutorialPopUp::PlaceBeside(const Rect& target) {
    const Rect shown = ShownArea(*Target);
    // The side and the width are kept while nothing moves, so that a bubble does not take its own place for something
    // in the way.
    const std::array<Vector2, 3> situation{shown.Min, shown.Max, Screen::Size()};
    if (std::exchange(chosenFor_, situation) != situation) Placed = ChooseSide(target, shown);
    Above = Placed == Side::Above;

    const Rect body = BodyAt(Placed, target, shown);
    MainPanel->SetPivot(ui::kCentre);
    MainPanel->Object().SetPosition({body.Centre(), 0});
    PointArrows(target, body);
    PointHand(target, shown);
}

TutorialPopUp::Side TutorialPopUp::ChooseSide(const Rect& target, const Rect& shown) {
    const float margin = CanvasScale() * XPadding;
    // The margin is kept at all four edges, unless only a bubble closer to the top or bottom edge covers less.
    const Rect rooms[] = {{Vector2(margin), Screen::Size() - Vector2(margin)},
                          {{margin, 0}, Screen::Size() - Vector2(margin, 0)}};
    inTheWay_ = InTheWay();
    // Narrower and taller, a bubble may find room beside its target before it covers anything; last, without the
    // steward, with more lines still.
    const float widest = std::min(MaxWidth, Screen::Size().x / CanvasScale() - 2 * XPadding);
    struct Fit {
        float Width;
        bool Speaks;
    };
    std::vector<Fit> fits;
    for (const float share : kWidthsInTurn)
        fits.push_back({std::max(widest * share, std::min(widest, kNarrowest)), true});
    if (SetBlocker) fits.push_back({std::min(widest, kNarrowestAlone), false});
    std::optional<std::pair<Side, Fit>> best;
    float least = std::numeric_limits<float>::infinity();
    const auto apply = [this](const Fit& fit) {
        Speaker->SetActive(SetBlocker && fit.Speaks);
        FitWidth(fit.Width);
    };
    for (const Rect& room : rooms) {
        for (const Fit& fit : fits) {
            // The steward gives way only for a bubble that keeps the margin all round.
            if (!fit.Speaks && &room != &rooms[0]) continue;
            apply(fit);
            for (const Side side : ForceBellow ? kSidesBelowFirst : kSidesInTurn) {
                const Rect body = BodyAt(side, target, shown);
                if (!IsInside(body, room)) continue;
                float covered = 0;
                for (const auto& [place, weight] : inTheWay_) {
                    const Rect overlap = place.Intersection(body);
                    if (!overlap.IsEmpty()) covered += weight * overlap.Width() * overlap.Height();
                }
                // The hand shows only with the blocker, and must find its place too.
                if (SetBlocker) covered += HandBeside(target, shown, side, body).Covered;
                if (covered < least) best = {side, fit}, least = covered;
                if (covered == 0) return side;
            }
        }
    }
    apply(best ? best->second : fits.front());
    if (best) return best->first;
    // No side has room: above if it fits, else below, as a bubble first stood.
    const bool fitsAbove = BodyAt(Side::Above, target, shown).Max.y <= rooms[1].Max.y;
    const bool fitsBelow = BodyAt(Side::Below, target, shown).Min.y >= rooms[1].Min.y;
    return !(ForceBellow && fitsBelow) && fitsAbove ? Side::Above : Side::Below;
}

void TutorialPopUp::FitWidth(float width) const {
    MainPanel->Object().Get<ui::ContentFitter>()->Fit(ui::Axis::Horizontal, 0, width);
    ui::ForceLayout(MainPanel->Object());
}

Rect TutorialPopUp::BodyAt(Side side, const Rect& target, const Rect& shown) const {
    const float scale = CanvasScale();
    const Vector2 size = scale * MainPanel->Size();
    const float gap = scale * YOffset;
    Vector2 centre = target.Centre();
    switch (side) {
        case Side::Above: centre.y = shown.Max.y + gap + size.y / 2; break;
        case Side::Below: centre.y = shown.Min.y - gap - size.y / 2; break;
        case Side::Right: centre.x = shown.Max.x + gap + size.x / 2; break;
        case Side::Left: centre.x = shown.Min.x - gap - size.x / 2; break;
    }
    // Along the target the bubble slides to stay on the screen; one too wide for it ends at the right or top limit.
    const int along = IsVertical(side) ? 0 : 1;
    const float limit = scale * XPadding + size[along] / 2;
    centre[along] = std::min(std::max(centre[along], limit), Screen::Size()[along] - limit);
    return Rect::At(centre - size / 2.0f, size);
}

std::vector<std::pair<Rect, float>> TutorialPopUp::InTheWay() {
    // The bubble takes the touches where it stands, so what it covers could not be tapped; and it must not hide
    // another bubble. Its own place must not count against it. Then it should leave in sight what else shows: the
    // panels' titles, the texts, and the controls under the dimming.
    const bool blocks = std::exchange(TotalCanvasGroup->BlocksTouches, false);
    const Rect screen{Vector2(0), Screen::Size()};
    std::vector<std::pair<Rect, float>> places;
    const auto isOwn = [this](const SceneObject& object) {
        return object.IsWithin(Object()) || object.IsWithin(Target->Object());
    };
    for (const ui::Button* button : FindComponents<ui::Button>()) {
        const SceneObject& object = button->Object();
        if (isOwn(object) || !button->IsUsable()) continue;
        const Rect place = button->Area().ScreenRect();
        if (ui::IsPointerOver(object, place.Centre())) places.emplace_back(ShownArea(button->Area()), kTappableWeight);
    }
    for (const TutorialPopUp* other : FindComponents<TutorialPopUp>()) {
        if (other != this && other->Target) places.emplace_back(other->MainPanel->ScreenRect(), kTappableWeight);
    }
    // What shares the target's panel is what the hint speaks of.
    const SceneObject* panel = &Target->Object();
    while (panel && panel->Name() != kPanel) panel = panel->Parent();
    const auto addShown = [&](const ui::Rectangle& area, float weight) {
        const SceneObject& object = area.Object();
        if (panel && object.IsWithin(*panel)) weight *= kSamePanelFactor;
        const Rect place = area.ScreenRect().Intersection(screen);
        if (isOwn(object) || place.IsEmpty()) return;
        // Under its middle lies the thing itself, its ground or what shares its ground, unless a panel hides it.
        const SceneObject* under = ui::HitTest(place.Centre());
        if (!under || object.IsWithin(*under) || (object.Parent() && under->IsWithin(*object.Parent()))) {
            places.emplace_back(place, weight);
        }
    };
    for (const ui::Control* control : FindComponents<ui::Control>()) addShown(control->Area(), kShownWeight);
    for (const ui::Text* text : FindComponents<ui::Text>()) {
        if (text->GetText().empty() || text->GetColor().A <= 0) continue;
        // A panel's title counts with its ribbon, which is named so.
        SceneObject* parent = text->Object().Parent();
        if (parent && parent->Name() == kTitle) {
            addShown(ui::Rectangle::Of(*parent), kTitleWeight);
        } else {
            addShown(text->Area(), kTextWeight);
        }
    }
    TotalCanvasGroup->BlocksTouches = blocks;
    return places;
}

void TutorialPopUp::PointArrows(const Rect& target, const Rect& body) const {
    const float scale = CanvasScale();
    const Vector2 reach = glm::max(body.Size() / (2 * scale) - kTailInset, Vector2(0));
    const Vector2 offset = glm::clamp((target.Centre() - body.Centre()) / scale, -reach, reach);
    const std::array<std::pair<ui::Rectangle*, Side>, 4> arrows{{
        {ArrowBot.Get(), Side::Above},
        {ArrowTop.Get(), Side::Below},
        {ArrowLeft.Get(), Side::Right},
        {ArrowRight.Get(), Side::Left},
    }};
    for (const auto& [arrow, side] : arrows) {
        arrow->Object().SetActive(side == Placed);
        const Vector2 at = arrow->AnchoredPosition();
        arrow->SetAnchoredPosition(IsVertical(side) ? Vector2(offset.x, at.y) : Vector2(at.x, offset.y));
    }
}

TutorialPopUp::HandPlace TutorialPopUp::HandBeside(const Rect& target, const Rect& shown, Side bubbleSide,
                                                   const Rect& body) const {
    // The picture points up, its fingertip at the pivot. It goes on the side that covers the least, of those the
    // bubble and the screen leave free: below, above, right or left in turn when they cover as little.
    const float scale = CanvasScale();
    const float gap = scale * kHandGap;
    const Vector2 size = scale * Hand->Size();
    const Vector2 across(size.y, size.x);
    const Vector2 centre = target.Centre();
    const Rect screen{Vector2(0), Screen::Size()};
    const struct {
        Side From;
        Vector2 Tip;
        float Turn;
        Rect Place;
    } ways[] = {
        {Side::Below,
         {centre.x, shown.Min.y - gap},
         0,
         Rect::At({centre.x - size.x / 2, shown.Min.y - gap - size.y}, size)},
        {Side::Above, {centre.x, shown.Max.y + gap}, 180, Rect::At({centre.x - size.x / 2, shown.Max.y + gap}, size)},
        {Side::Right, {shown.Max.x + gap, centre.y}, 90, Rect::At({shown.Max.x + gap, centre.y - size.x / 2}, across)},
        {Side::Left,
         {shown.Min.x - gap, centre.y},
         -90,
         Rect::At({shown.Min.x - gap - size.y, centre.y - size.x / 2}, across)},
    };
    std::optional<HandPlace> best;
    for (const auto& way : ways) {
        if (way.From == bubbleSide || !IsInside(way.Place, screen)) continue;
        const Rect onBubble = way.Place.Intersection(body);
        float covered = onBubble.IsEmpty() ? 0 : kTappableWeight * onBubble.Width() * onBubble.Height();
        for (const auto& [place, weight] : inTheWay_) {
            const Rect overlap = place.Intersection(way.Place);
            if (!overlap.IsEmpty()) covered += weight * overlap.Width() * overlap.Height();
        }
        if (!best || covered < best->Covered) best = HandPlace{way.Tip, way.Turn, covered};
    }
    return best.value_or(HandPlace{{shown.Min.x - gap, centre.y}, -90, 0});
}

void TutorialPopUp::PointHand(const Rect& target, const Rect& shown) const {
    const HandPlace hand = HandBeside(target, shown, Placed, MainPanel->ScreenRect());
    Hand->SetAnchoredPosition((hand.Tip - target.Centre()) / CanvasScale());
    Hand->Object().SetLocalEulerAngles({0, 0, hand.Turn});
}

}  // namespace tavo
