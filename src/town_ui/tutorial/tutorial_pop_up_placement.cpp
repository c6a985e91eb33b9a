// Where a hint bubble and its hand stand: beside the target, never over it or over what it shows.

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/screen_boxes.h"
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
/// In dp, narrower still where only that finds free room; last as narrow as the longest word lets it.
constexpr std::array kNarrowerInTurn{kNarrowestAlone, 120.0f, 0.0f};
constexpr float kTailInset = 14;  ///< In dp, so that a tail clears the bubble's rounded corners.
/// In dp, a tail points this far within the ends of its target, or within its middle half if that is narrower.
constexpr float kTailHold = 6;
/// In dp: where the room next to its target is taken, a bubble slides along it and then stands off in these steps, as
/// far as this, its tail growing to reach the target.
constexpr float kStep = 12;
constexpr float kStandOffReach = 156;
/// In dp, the steps in which a bubble without a target moves from the middle of the screen.
constexpr float kFineStep = 2;
/// In dp, how much nearer than its gap a bubble may come where that covers less, its tail shorter by as much.
constexpr float kCloser = 8;
constexpr float kHandGap = 2;  ///< In dp, between the fingertip and what it points at.
/// In dp, how far the hand may stand off; and where along the target's side it may point, in shares of that side from
/// its middle.
constexpr std::array kHandStandOffs{0.0f, 8.0f, 16.0f};
constexpr std::array kHandSlides{0.0f, -0.25f, 0.25f, -0.45f, 0.45f};
/// A tail fills about half of its box.
constexpr float kTailShare = 0.5f;

bool IsVertical(Side side) {
    return side == Side::Above || side == Side::Below;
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
    // The place and the width are kept while nothing moves, so that a bubble does not take its own place for something
    // in the way.
    const std::array<Vector2, 3> situation{shown.Min, shown.Max, Screen::Size()};
    if (std::exchange(chosenFor_, situation) != situation) ChooseStand(target, shown);
    Placed = stand_.On;
    Above = Placed == Side::Above;

    const Rect body = BodyAt(stand_, CanvasScale() * MainPanel->Size(), target, shown);
    MainPanel->SetPivot(ui::kCentre);
    MainPanel->Object().SetPosition({body.Centre(), 0});
    PointArrows(target, body);
    PointHand(target, shown);
}

void TutorialPopUp::PlaceAlone() {
    const std::array<Vector2, 3> situation{Vector2(0), Vector2(0), Screen::Size()};
    if (std::exchange(chosenFor_, situation) == situation) return;
    const float scale = CanvasScale();
    const Vector2 size = scale * MainPanel->Size();
    const Vector2 middle = Screen::Size() / 2.0f;
    const Vector2 reach = glm::max(Vector2(0), middle - Vector2(scale * XPadding) - size / 2.0f);
    inTheWay_ = InTheWay();
    // With the blocker, the hand points at the button that lets it go, wherever that comes to stand.
    const bool pointed = SetBlocker && DismissButon->Object().IsActive();
    const Rect button = DismissButon->Area().ScreenRect();
    const Vector2 now = MainPanel->ScreenRect().Centre();
    Vector2 best = middle;
    float least = std::numeric_limits<float>::infinity();
    float nearest = 0;
    const float step = scale * kFineStep;
    for (float y = -reach.y; y <= reach.y; y += step) {
        for (float x = -reach.x; x <= reach.x; x += step) {
            const Vector2 centre = middle + Vector2(x, y);
            const float distance = glm::length(centre - middle);
            const Rect body = Rect::At(centre - size / 2.0f, size);
            float covered = Covered(body);
            if (covered > least || (covered == least && distance >= nearest)) continue;
            if (pointed) {
                const Rect moved = Rect::At(button.Min + centre - now, button.Size());
                handPlaces_ = HandPlaces(moved, moved);
                const std::optional<HandPlace> hand = HandBeside(OwnWords(centre - now));
                covered += hand ? hand->Covered : 0;
            }
            if (covered < least || (covered == least && distance < nearest)) {
                best = centre;
                least = covered;
                nearest = distance;
            }
        }
    }
    MainPanel->SetPivot(ui::kCentre);
    MainPanel->Object().SetPosition({best, 0});
}

void TutorialPopUp::ChooseStand(const Rect& target, const Rect& shown) {
    const float scale = CanvasScale();
    const float margin = scale * XPadding;
    // The margin is kept at all four edges, unless only a bubble closer to the top or bottom edge covers less.
    const Rect rooms[] = {{Vector2(margin), Screen::Size() - Vector2(margin)},
                          {{margin, 0}, Screen::Size() - Vector2(margin, 0)}};
    inTheWay_ = InTheWay();
    // The hand shows only with the blocker, and must find its place too.
    handPlaces_ = SetBlocker ? HandPlaces(target, shown) : std::vector<HandPlace>{};
    // Narrower and taller, a bubble may find room beside its target before it covers anything; without the steward,
    // with more lines still; and narrower again, down to its longest word, where that finds free room.
    const float widest = std::min(MaxWidth, Screen::Size().x / scale - 2 * XPadding);
    struct Fit {
        float Width;
        bool Speaks;
        bool OnlyIfFree = false;  ///< A column of single words is no better than covering a little.
        Vector2 Size{0};          ///< On the screen.
    };
    std::vector<Fit> fits;
    for (const float share : kWidthsInTurn) {
        fits.push_back({std::max(widest * share, std::min(widest, SetBlocker ? kNarrowest : kNarrowestAlone)), true});
    }
    if (SetBlocker) fits.push_back({std::min(widest, kNarrowestAlone), false});
    for (const float width : kNarrowerInTurn) fits.push_back({width, false, true});
    const auto apply = [this](const Fit& fit) {
        Speaker->SetActive(SetBlocker && fit.Speaks);
        FitWidth(std::max(fit.Width, ui::MeasureContent(*MainPanel, ui::Axis::Horizontal).Min));
    };
    for (Fit& fit : fits) {
        apply(fit);
        fit.Size = scale * MainPanel->Size();
    }
    std::vector<float> offs;
    for (float off = 0; off <= kStandOffReach; off += kStep) offs.push_back(off);
    offs.push_back(-kCloser);
    std::optional<std::pair<Stand, const Fit*>> best;
    float least = std::numeric_limits<float>::infinity();
    const auto choose = [&]() -> std::optional<std::pair<Stand, const Fit*>> {
        for (const Rect& room : rooms) {
            for (const float off : offs) {
                for (const Fit& fit : fits) {
                    // The steward gives way, and a bubble comes nearer, only where the margin is kept all round.
                    if ((!fit.Speaks || off < 0) && &room != &rooms[0]) continue;
                    for (const Side side : ForceBellow ? kSidesBelowFirst : kSidesInTurn) {
                        const int along = IsVertical(side) ? 0 : 1;
                        const float farthest = fit.Size[along] / scale / 2 + target.Size()[along] / scale / 2;
                        for (float slide = 0; slide <= farthest; slide += kStep) {
                            for (const float sign : {1.0f, -1.0f}) {
                                if (slide == 0 && sign < 0) continue;
                                const Stand stand{side, off, sign * slide};
                                const Rect body = BodyAt(stand, fit.Size, target, shown);
                                const std::optional<float> tail = TailAt(side, target, body);
                                if (!tail || !ui::Inside(body, room)) continue;
                                const Rect tailPlace = TailPlace(side, *tail, shown, body);
                                float covered = Covered(body) + kTailShare * Covered(tailPlace);
                                if (covered >= least || (fit.OnlyIfFree && covered > 0)) continue;
                                if (SetBlocker) {
                                    const std::optional<HandPlace> hand =
                                        HandBeside({{body, 1.0f}, {tailPlace, kTailShare}});
                                    covered += hand ? hand->Covered : 0;
                                }
                                if (covered == 0) return std::pair(stand, &fit);
                                if (!fit.OnlyIfFree && covered < least) best = {stand, &fit}, least = covered;
                            }
                        }
                    }
                }
            }
        }
        return best;
    };
    best = choose();
    apply(best ? *best->second : fits.front());
    if (best) {
        stand_ = best->first;
        return;
    }
    // No side has room: above if it fits, else below, as a bubble first stood.
    const Vector2 size = scale * MainPanel->Size();
    const bool fitsAbove = BodyAt({Side::Above}, size, target, shown).Max.y <= rooms[1].Max.y;
    const bool fitsBelow = BodyAt({Side::Below}, size, target, shown).Min.y >= rooms[1].Min.y;
    stand_ = {!(ForceBellow && fitsBelow) && fitsAbove ? Side::Above : Side::Below};
}

void TutorialPopUp::FitWidth(float width) const {
    MainPanel->Object().Get<ui::ContentFitter>()->Fit(ui::Axis::Horizontal, 0, width);
    ui::ForceLayout(MainPanel->Object());
}

Rect TutorialPopUp::BodyAt(const Stand& stand, Vector2 size, const Rect& target, const Rect& shown) const {
    const float scale = CanvasScale();
    const float gap = scale * (YOffset + stand.Off);
    Vector2 centre = target.Centre();
    switch (stand.On) {
        case Side::Above: centre.y = shown.Max.y + gap + size.y / 2; break;
        case Side::Below: centre.y = shown.Min.y - gap - size.y / 2; break;
        case Side::Right: centre.x = shown.Max.x + gap + size.x / 2; break;
        case Side::Left: centre.x = shown.Min.x - gap - size.x / 2; break;
    }
    // Along the target the bubble slides to stay on the screen; one too wide for it ends at the right or top limit.
    const int along = IsVertical(stand.On) ? 0 : 1;
    const float limit = scale * XPadding + size[along] / 2;
    centre[along] = std::min(std::max(centre[along] + scale * stand.Along, limit), Screen::Size()[along] - limit);
    return Rect::At(centre - size / 2.0f, size);
}

std::optional<float> TutorialPopUp::TailAt(Side side, const Rect& target, const Rect& body) const {
    const float scale = CanvasScale();
    const int along = IsVertical(side) ? 0 : 1;
    const float middle = target.Centre()[along];
    const float reach = std::max(body.Size()[along] / 2 - scale * kTailInset, 0.0f);
    const float at = std::clamp(middle, body.Centre()[along] - reach, body.Centre()[along] + reach);
    const float half = target.Size()[along] / 2;
    const float hold = std::min(half - scale * kTailHold, half / 2);
    if (std::abs(at - middle) > std::max(hold, 0.0f) + 0.5f) return std::nullopt;
    return at;
}

Rect TutorialPopUp::TailPlace(Side side, float at, const Rect& shown, const Rect& body) const {
    const float half = CanvasScale() * TailSize.x / 2;
    switch (side) {
        case Side::Above: return {{at - half, shown.Max.y}, {at + half, body.Min.y}};
        case Side::Below: return {{at - half, body.Max.y}, {at + half, shown.Min.y}};
        case Side::Right: return {{shown.Max.x, at - half}, {body.Min.x, at + half}};
        case Side::Left: return {{body.Max.x, at - half}, {shown.Min.x, at + half}};
    }
    return {};
}

float TutorialPopUp::Covered(const Rect& place) const {
    float covered = 0;
    for (const auto& [thing, weight] : inTheWay_) {
        const Rect overlap = thing.Intersection(place);
        if (!overlap.IsEmpty()) covered += weight * overlap.Width() * overlap.Height();
    }
    return covered;
}

std::vector<std::pair<Rect, float>> TutorialPopUp::InTheWay() {
    // The bubble takes the touches where it stands, so what it covers could not be tapped; and it must not hide
    // another bubble. Its own place must not count against it. Then it should leave in sight what else shows: the
    // panels' titles, the texts, and the controls under the dimming.
    const bool blocks = std::exchange(TotalCanvasGroup->BlocksTouches, false);
    const Rect screen{Vector2(0), Screen::Size()};
    std::vector<std::pair<Rect, float>> places;
    const auto isOwn = [this](const SceneObject& object) {
        return object.IsWithin(Object()) || (Target && object.IsWithin(Target->Object()));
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
    const SceneObject* panel = Target ? &Target->Object() : nullptr;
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
    // Each points outwards from its border; a bubble that stands off has them longer by as much.
    const std::array<std::tuple<ui::Rectangle*, Side, Vector2>, 4> arrows{{
        {ArrowBot.Get(), Side::Above, {0, -1}},
        {ArrowTop.Get(), Side::Below, {0, 1}},
        {ArrowLeft.Get(), Side::Right, {-1, 0}},
        {ArrowRight.Get(), Side::Left, {1, 0}},
    }};
    for (const auto& [arrow, side, outwards] : arrows) {
        arrow->Object().SetActive(side == Placed);
        if (side != Placed) continue;
        const float length = TailSize.y + stand_.Off;
        const Vector2 at = arrow->AnchoredPosition();
        const int out = IsVertical(side) ? 1 : 0;
        // Its flat side stays where it is on the border.
        const float flat = at[out] - outwards[out] * arrow->Size().y / 2;
        Vector2 place = IsVertical(side) ? Vector2(offset.x, 0) : Vector2(0, offset.y);
        place[out] = flat + outwards[out] * length / 2;
        arrow->SetSize({TailSize.x, length});
        arrow->SetAnchoredPosition(place);
    }
}

std::vector<TutorialPopUp::HandPlace> TutorialPopUp::HandPlaces(const Rect& target, const Rect& shown) const {
    // The picture points up, its fingertip at the pivot. It goes outside what the target shows, on any side the screen
    // leaves room for, at its middle or further along it, and a little off it where it is crowded.
    const float scale = CanvasScale();
    const Vector2 size = scale * Hand->Size();
    const Vector2 pivot = Hand->Pivot();
    const Rect screen{Vector2(0), Screen::Size()};
    std::vector<HandPlace> places;
    for (const float standOff : kHandStandOffs) {
        const float gap = scale * (kHandGap + standOff);
        for (const float slide : kHandSlides) {
            const Vector2 along = target.Centre() + slide * target.Size();
            // From below it points up, from above down, from the right to the left and from the left to the right.
            const HandPlace ways[] = {
                {{along.x, shown.Min.y - gap},
                 0,
                 Rect::At({along.x - pivot.x * size.x, shown.Min.y - gap - size.y}, size)},
                {{along.x, shown.Max.y + gap},
                 180,
                 Rect::At({along.x - (1 - pivot.x) * size.x, shown.Max.y + gap}, size)},
                {{shown.Max.x + gap, along.y},
                 90,
                 Rect::At({shown.Max.x + gap, along.y - pivot.x * size.x}, {size.y, size.x})},
                {{shown.Min.x - gap, along.y},
                 -90,
                 Rect::At({shown.Min.x - gap - size.y, along.y - (1 - pivot.x) * size.x}, {size.y, size.x})},
            };
            for (HandPlace way : ways) {
                if (!ui::Inside(way.Place, screen)) continue;
                way.Covered = Covered(way.Place);
                places.push_back(way);
            }
        }
    }
    return places;
}

std::optional<TutorialPopUp::HandPlace> TutorialPopUp::HandBeside(const Kept& kept) const {
    std::optional<HandPlace> best;
    for (const HandPlace& way : handPlaces_) {
        float covered = way.Covered;
        for (const auto& [bubble, share] : kept) {
            const Rect overlap = way.Place.Intersection(bubble);
            if (!overlap.IsEmpty()) covered += share * kTappableWeight * overlap.Width() * overlap.Height();
        }
        if (!best || covered < best->Covered) best = HandPlace{way.Tip, way.Turn, way.Place, covered};
    }
    return best;
}

TutorialPopUp::Kept TutorialPopUp::OwnWords(Vector2 shift) const {
    Kept kept{{InfoText->Area().ScreenRect(), 1.0f}};
    if (Speaker->IsActive()) kept.emplace_back(ui::Rectangle::Of(*Speaker).ScreenRect(), 1.0f);
    for (auto& [place, share] : kept) place = Rect::At(place.Min + shift, place.Size());
    return kept;
}

void TutorialPopUp::PointHand(const Rect& target, const Rect& shown) const {
    const Rect body = MainPanel->ScreenRect();
    const std::optional<float> tail = TailAt(Placed, target, body);
    PutHand(HandBeside({{body, 1.0f}, {TailPlace(Placed, tail.value_or(0), shown, body), kTailShare}}), target, shown);
}

void TutorialPopUp::PutHand(const std::optional<HandPlace>& hand, const Rect& target, const Rect& shown) const {
    const HandPlace place = hand.value_or(HandPlace{{shown.Min.x - CanvasScale() * kHandGap, target.Centre().y}, -90});
    Hand->SetAnchoredPosition((place.Tip - target.Centre()) / CanvasScale());
    Hand->Object().SetLocalEulerAngles({0, 0, place.Turn});
}

}  // namespace tavo
