// Where a hint bubble and its hand stand: beside the target, never over it or over what it shows.

#include <algorithm>
#include <chrono>
#include <limits>
#include <ranges>
#include <span>
#include <tuple>

#include "engine/platform/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/screen_boxes.h"
#include "engine/ui/stage.h"
#include "engine/ui/text/text.h"
#include "town_ui/tutorial/tutorial_pop_up.h"

namespace tavo {
namespace {

using Side = TutorialPopUp::Side;

// What a bubble covers counts by its area and by how much it matters. What can be tapped now, another bubble and what
// shares the target's panel count before all else; of the rest, a panel's title, then another control, then a text,
// and all of it for little under the dimming.
constexpr float kTappableWeight = 100;
constexpr float kTitleWeight = 20;
constexpr float kShownWeight = 1;
constexpr float kTextWeight = 0.5f;
constexpr float kDimmedFactor = 0.1f;
constexpr std::string_view kTitle = "Title";
constexpr std::string_view kPanel = "PopUp";
constexpr float kTailInset = 14;  ///< In dp, so that a tail clears the bubble's rounded corners.
/// In dp, a tail points this far within the ends of its target, or within its middle half if that is narrower.
constexpr float kTailHold = 6;
/// In dp: a bubble slides along its side of the target in these steps, and where that is taken stands off by as
/// much, its tail growing to reach the target, but no further than a short tail reaches.
constexpr float kStep = 12;
constexpr std::array kStandOffs{0.0f, 12.0f, 24.0f};
/// In dp, the steps in which a bubble without a target moves from the middle of the screen.
constexpr float kAloneStep = 8;
constexpr float kHandGap = 2;  ///< In dp, between the fingertip and what it points at.
/// In dp, how far the hand may stand off; and where along the target's side it may point, in shares of that side from
/// its middle.
constexpr std::array kHandStandOffs{0.0f, 8.0f, 16.0f};
constexpr std::array kHandSlides{0.0f, -0.25f, 0.25f, -0.45f, 0.45f};
/// A tail fills about half of its box.
constexpr float kTailShare = 0.5f;
/// Frames in which a moved target must keep its place before the bubble looks for a better stand beside it.
constexpr int kRestingFrames = 2;

bool IsVertical(Side side) {
    return side == Side::Above || side == Side::Below;
}

/// The lines that the text gives itself.
int GivenLines(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '\n')) + 1;
}

/// Tells TutorialPopUp::Searched how long the search took, where anything listens.
class SearchTimer {
public:
    SearchTimer() {
        if (TutorialPopUp::Searched()) start_ = std::chrono::steady_clock::now();
    }
    SearchTimer(const SearchTimer&) = delete;
    SearchTimer& operator=(const SearchTimer&) = delete;
    ~SearchTimer() {
        if (!TutorialPopUp::Searched()) return;
        TutorialPopUp::Searched()(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
    }

private:
    std::chrono::steady_clock::time_point start_;
};

/// What shows, as it stood when it was made, from one walk of the stage rather than of every object: what takes a
/// touch where, and the controls, texts and bubbles that show.
class ShowingNow : public ui::GraphicVisitor {
public:
    ShowingNow() { EngineState<ui::Stage>().Walk(*this); }

    void Visit(ui::Graphic& graphic, const ui::Showing& showing) override {
        if (graphic.TakesTouches && showing.BlocksTouches) takers_.emplace_back(&graphic, showing.Clip);
        if (auto* text = graphic.Cast<ui::Text>()) Texts.push_back(text);
        // Each object once, from the graphic up to the first seen before, above which all were seen too.
        for (SceneObject* object = &graphic.Object(); object && Saw(*object); object = object->Parent()) {
            for (const auto& component : object->Components()) {
                if (auto* control = component->Cast<ui::Control>()) Controls.push_back(control);
                if (auto* bubble = component->Cast<TutorialPopUp>()) Bubbles.push_back(bubble);
            }
        }
    }

    /// What a touch at `point` would reach, as ui::HitTest finds it.
    const SceneObject* At(Vector2 point) const {
        for (const auto& [graphic, clip] : std::views::reverse(takers_)) {
            if (clip && !clip->Contains(point)) continue;
            if (graphic->TouchRect().Contains(graphic->Area().ScreenToLocal(point))) return &graphic->Object();
        }
        return nullptr;
    }

    bool IsOver(const SceneObject& object, Vector2 point) const {
        const SceneObject* hit = At(point);
        return hit && hit->IsWithin(object);
    }

    std::vector<ui::Control*> Controls;
    std::vector<ui::Text*> Texts;
    std::vector<TutorialPopUp*> Bubbles;

private:
    /// Whether `object` is seen for the first time.
    bool Saw(const SceneObject& object) {
        const auto at = std::ranges::lower_bound(seen_, &object);
        if (at != seen_.end() && *at == &object) return false;
        seen_.insert(at, &object);
        return true;
    }

    std::vector<std::pair<ui::Graphic*, std::optional<Rect>>> takers_;
    std::vector<const SceneObject*> seen_;  ///< In the order of their addresses.
};

/// The union of what `object` and what lies within it draw, on the screen.
void AddDrawn(const SceneObject& object, Rect& shown) {
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
        const auto* graphic = component->Cast<ui::Graphic>();
        if (graphic && graphic->IsEnabled() && graphic->GetColor().A > 0) {
            shown = shown.Union(graphic->Area().ScreenRect());
        }
    }
    for (const SceneObject* child : object.Children()) AddDrawn(*child, shown);
}

}  // namespace

TutorialPopUp::Weight& TutorialPopUp::Weight::operator+=(const Weight& other) {
    Counts += other.Counts;
    Rest += other.Rest;
    Tapped += other.Tapped;
    return *this;
}

bool TutorialPopUp::Weight::operator<(const Weight& other) const {
    return Counts < other.Counts || (Counts == other.Counts && Rest < other.Rest);
}

std::function<void(double seconds)>& TutorialPopUp::Searched() {
    return EngineState<std::function<void(double)>>();
}

Rect TutorialPopUp::ShownArea(const ui::Rectangle& widget) {
    Rect shown = widget.ScreenRect();
    AddDrawn(widget.Object(), shown);
    return shown;
}

void TutorialPopUp::PlaceBeside(const Rect& target) {
    const Rect shown = ShownArea(*Target);
    // A target that moves takes the bubble along at the stand it has; once it rests, or the screen changes, the stand
    // is chosen again for where it came to be.
    const bool fresh = chosenTarget_ != Target.Get() || chosenScreen_ != Screen::Size();
    stillFrames_ = shown == lastShown_ ? stillFrames_ + 1 : 0;
    lastShown_ = shown;
    if (fresh || (shown != chosenShown_ && stillFrames_ >= kRestingFrames)) {
        chosenTarget_ = Target.Get();
        chosenScreen_ = Screen::Size();
        chosenShown_ = shown;
        ChooseStand(target, shown);
    }
    Placed = stand_.On;
    Above = Placed == Side::Above;

    const Rect body = BodyAt(stand_, CanvasScale() * MainPanel->Size(), target, shown);
    MainPanel->SetPivot(ui::kCentre);
    MainPanel->Object().SetPosition({body.Centre(), 0});
    PointArrows(target, body);
}

void TutorialPopUp::PlaceAlone() {
    if (chosenScreen_ == Screen::Size()) return;
    const SearchTimer timer;
    chosenScreen_ = Screen::Size();
    const float scale = CanvasScale();
    const Vector2 size = scale * MainPanel->Size();
    const Vector2 middle = Screen::Size() / 2.0f;
    const Vector2 reach = glm::max(Vector2(0), middle - Vector2(scale * XPadding) - size / 2.0f);
    inTheWay_ = InTheWay();
    // With the blocker, the hand points at the button that lets it go, wherever that comes to stand.
    const bool pointed = SetBlocker && DismissButon->Object().IsActive();
    const Rect button = DismissButon->Area().ScreenRect();
    const Vector2 now = MainPanel->ScreenRect().Centre();
    if (pointed) handPlaces_ = HandPlaces(button, button);
    // Nearest the middle first, so that the first place that covers nothing is the one; counted in steps from it.
    const float step = scale * kAloneStep;
    const Vector2Int steps(glm::floor(reach / step));
    std::vector<Vector2Int> places;
    places.reserve(static_cast<size_t>((2 * steps.x + 1) * (2 * steps.y + 1)));
    for (int y = -steps.y; y <= steps.y; ++y) {
        for (int x = -steps.x; x <= steps.x; ++x) places.emplace_back(x, y);
    }
    std::ranges::sort(places, {}, [](Vector2Int at) { return std::tuple(at.x * at.x + at.y * at.y, at.y, at.x); });
    Vector2 best = middle;
    std::optional<Weight> least;
    for (const Vector2Int at : places) {
        const Vector2 centre = middle + step * Vector2(at);
        Weight covered = Covered(Rect::At(centre - size / 2.0f, size), least ? &*least : nullptr);
        if (least && !(covered < *least)) continue;
        if (pointed) {
            // The hand's places move with the bubble; what they cover is weighed where they come to lie.
            const Vector2 shift = centre - now;
            std::optional<Weight> hand;
            const Kept kept = OwnWords(shift);
            for (const HandPlace& way : handPlaces_) {
                const Rect place = Rect::At(way.Place.Min + shift, way.Place.Size());
                // Weighed exactly as long as it could still beat the hand's best place and leave this place the least.
                std::optional<Weight> bound = hand;
                if (least && (!bound || least->Counts - covered.Counts < bound->Counts)) {
                    bound = Weight{least->Counts - covered.Counts};
                }
                Weight weight = Covered(place, bound ? &*bound : nullptr);
                weight.Counts += KeptCovered(place, kept);
                if (!hand || weight < *hand) hand = weight;
            }
            if (hand) covered += *hand;
        }
        if (!least || covered < *least) {
            best = centre;
            least = covered;
            if (least->IsNone()) break;
        }
    }
    MainPanel->SetPivot(ui::kCentre);
    MainPanel->Object().SetPosition({best, 0});
    handFor_ = {};
}

void TutorialPopUp::FitWhole() const {
    const float widest = std::min(MaxWidth, Screen::Size().x / CanvasScale() - 2 * XPadding);
    Speaker->SetActive(SetBlocker);
    FitWidth(widest);
    const int given = GivenLines(InfoText->PlainText());
    if (SetBlocker && InfoText->Block().LineCount > given) {
        // The steward gives way to a line that would break only beside it.
        Speaker->SetActive(false);
        FitWidth(widest);
        if (InfoText->Block().LineCount > given) {
            Speaker->SetActive(true);
            FitWidth(widest);
        }
    }
}

void TutorialPopUp::ChooseStand(const Rect& target, const Rect& shown) {
    const SearchTimer timer;
    const float scale = CanvasScale();
    const float margin = scale * XPadding;
    // The margin is kept at all four edges, unless only a bubble closer to the top or bottom edge finds room.
    const Rect rooms[] = {{Vector2(margin), Screen::Size() - Vector2(margin)},
                          {{margin, 0}, Screen::Size() - Vector2(margin, 0)}};
    inTheWay_ = InTheWay();
    // The hand shows only with the blocker, and must find its place too.
    handPlaces_.clear();
    if (SetBlocker) handPlaces_ = HandPlaces(target, shown);
    FitWhole();
    const Vector2 size = scale * MainPanel->Size();

    struct Choice {
        Stand At;
        Weight Covered;
        std::optional<HandPlace> Hand;
    };
    // The place on `side` within `room` that covers least, nearest the target and its middle where two cover alike;
    // of those within `searched` too, if given, none, as they were weighed before.
    const auto bestOn = [&](Side side, const Rect& room, const Rect* searched) {
        std::optional<Choice> best;
        const int along = IsVertical(side) ? 0 : 1;
        const float farthest = size[along] / scale / 2 + target.Size()[along] / scale / 2;
        for (const float off : kStandOffs) {
            for (float slide = 0; slide <= farthest; slide += kStep) {
                for (const float sign : {1.0f, -1.0f}) {
                    if (slide == 0 && sign < 0) continue;
                    const Stand stand{side, off, sign * slide};
                    const Rect body = BodyAt(stand, size, target, shown);
                    const std::optional<float> tail = TailAt(side, target, body);
                    if (!tail || !ui::Inside(body, room) || (searched && ui::Inside(body, *searched))) continue;
                    Weight covered = Covered(body);
                    // The tail only adds to it.
                    if (best && !(covered < best->Covered)) continue;
                    const Rect tailPlace = TailPlace(side, *tail, shown, body);
                    const Weight tailCovered = Covered(tailPlace);
                    covered += {kTailShare * tailCovered.Counts, kTailShare * tailCovered.Rest,
                                kTailShare * tailCovered.Tapped};
                    if (best && !(covered < best->Covered)) continue;
                    std::optional<HandPlace> hand;
                    if (SetBlocker) {
                        hand = HandBeside({{{body, 1.0f}, {tailPlace, kTailShare}}});
                        if (hand) covered += hand->Covered;
                    }
                    if (!best || covered < best->Covered) best = Choice{stand, covered, hand};
                    if (best->Covered.IsNone()) return best;
                }
            }
        }
        return best;
    };
    std::optional<Choice> chosen;
    // A step that asks for below has it wherever it fits on the screen, even without the margin.
    if (ForceBellow) {
        for (const Rect& room : rooms) {
            if (!chosen) chosen = bestOn(Side::Below, room, &room == &rooms[0] ? nullptr : &rooms[0]);
        }
    }
    for (const Rect& room : chosen ? std::span<const Rect>{} : std::span<const Rect>(rooms)) {
        const Rect* searched = &room == &rooms[0] ? nullptr : &rooms[0];
        // Above the target, or below it where the top has no room or where that covers less.
        const std::optional<Choice> above = bestOn(Side::Above, room, searched);
        const std::optional<Choice> below = bestOn(Side::Below, room, searched);
        std::optional<Choice> inRoom = above && (!below || !(below->Covered < above->Covered)) ? above : below;
        // Beside the target only where above and below would cover what counts.
        if (!inRoom || inRoom->Covered.Counts > 0) {
            for (const Side side : {Side::Right, Side::Left}) {
                const std::optional<Choice> beside = bestOn(side, room, searched);
                if (beside && (!inRoom || beside->Covered.Counts < inRoom->Covered.Counts)) inRoom = beside;
            }
        }
        // The margin gives way only where keeping it would cover what can be tapped now, and leaving it covers less.
        if (!chosen || (inRoom && inRoom->Covered.Tapped < chosen->Covered.Tapped)) chosen = inRoom;
        if (chosen && chosen->Covered.Tapped <= 0) break;
    }
    if (chosen) {
        stand_ = chosen->At;
        if (SetBlocker) PutHand(chosen->Hand, target, shown);
        return;
    }
    // No place is inside the screen: above if it fits, else below, as a bubble first stood.
    const bool fitsAbove = BodyAt({Side::Above}, size, target, shown).Max.y <= rooms[1].Max.y;
    const bool fitsBelow = BodyAt({Side::Below}, size, target, shown).Min.y >= rooms[1].Min.y;
    stand_ = {!(ForceBellow && fitsBelow) && fitsAbove ? Side::Above : Side::Below};
    if (SetBlocker) PutHand(HandBeside({{{BodyAt(stand_, size, target, shown), 1.0f}, {}}}), target, shown);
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

TutorialPopUp::Weight TutorialPopUp::Covered(const Rect& place, const Weight* bound) const {
    Weight covered;
    for (const InTheWayOf& thing : inTheWay_) {
        if (!ui::Meet(thing.Place, place)) continue;
        const Rect overlap = thing.Place.Intersection(place);
        const float weight = thing.Weight * overlap.Width() * overlap.Height();
        (thing.Counts ? covered.Counts : covered.Rest) += weight;
        if (thing.Tappable) covered.Tapped += weight;
        if (bound && covered.Counts > bound->Counts) break;
    }
    return covered;
}

std::vector<TutorialPopUp::InTheWayOf> TutorialPopUp::InTheWay() {
    // The bubble takes the touches where it stands, so what it covers could not be tapped; and it must not hide
    // another bubble. Its own place must not count against it. What shares the target's panel is what the hint speaks
    // of. Then it should leave in sight what else shows: the panels' titles, the texts, and the controls, which count
    // for little where the blocker dims them.
    const bool blocks = std::exchange(TotalCanvasGroup->BlocksTouches, false);
    const Rect screen{Vector2(0), Screen::Size()};
    const ShowingNow showing;
    std::vector<InTheWayOf> places;
    const auto isOwn = [this](const SceneObject& object) {
        return object.IsWithin(Object()) || (Target && object.IsWithin(Target->Object()));
    };
    const auto addTappable = [&](const ui::Control& control) {
        const SceneObject& object = control.Object();
        if (isOwn(object) || !control.IsUsable()) return;
        const Rect place = control.Area().ScreenRect();
        if (showing.IsOver(object, place.Centre()))
            places.push_back({ShownArea(control.Area()), kTappableWeight, true, true});
    };
    for (const ui::Control* control : showing.Controls) {
        if (control->Cast<ui::Button>() || control->Cast<ui::Toggle>()) addTappable(*control);
    }
    for (const TutorialPopUp* other : showing.Bubbles) {
        if (other != this && other->Target) {
            places.push_back({other->MainPanel->ScreenRect(), kTappableWeight, true, true});
        }
    }
    const SceneObject* panel = Target ? &Target->Object() : nullptr;
    while (panel && panel->Name() != kPanel) panel = panel->Parent();
    const float shade = SetBlocker ? kDimmedFactor : 1.0f;
    const auto addShown = [&](const ui::Rectangle& area, float weight, bool title) {
        const SceneObject& object = area.Object();
        const Rect place = area.ScreenRect().Intersection(screen);
        if (isOwn(object) || place.IsEmpty()) return;
        // Under its middle lies the thing itself, its ground or what shares its ground, unless a panel hides it.
        const SceneObject* under = showing.At(place.Centre());
        if (under && !object.IsWithin(*under) && !(object.Parent() && under->IsWithin(*object.Parent()))) return;
        const bool explained = !title && panel && object.IsWithin(*panel);
        places.push_back({place, explained ? weight : shade * weight, explained});
    };
    for (const ui::Control* control : showing.Controls) addShown(control->Area(), kShownWeight, false);
    for (const ui::Text* text : showing.Texts) {
        if (text->GetText().empty() || text->GetColor().A <= 0) continue;
        // A panel's title counts with its ribbon, which is named so.
        SceneObject* parent = text->Object().Parent();
        if (parent && parent->Name() == kTitle) {
            addShown(ui::Rectangle::Of(*parent), kTitleWeight, true);
        } else {
            addShown(text->Area(), kTextWeight, false);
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
        Weight covered = way.Covered;
        covered.Counts += KeptCovered(way.Place, kept);
        if (!best || covered < best->Covered) best = HandPlace{way.Tip, way.Turn, way.Place, covered};
    }
    return best;
}

float TutorialPopUp::KeptCovered(const Rect& place, const Kept& kept) {
    float weight = 0;
    for (const auto& [words, share] : kept) {
        if (!ui::Meet(place, words)) continue;
        const Rect overlap = place.Intersection(words);
        weight += share * kTappableWeight * overlap.Width() * overlap.Height();
    }
    return weight;
}

TutorialPopUp::Kept TutorialPopUp::OwnWords(Vector2 shift) const {
    Kept kept{{{InfoText->Area().ScreenRect(), 1.0f}, {}}};
    if (Speaker->IsActive()) kept[1] = {ui::Rectangle::Of(*Speaker).ScreenRect(), 1.0f};
    for (auto& [place, share] : kept) place = Rect::At(place.Min + shift, place.Size());
    return kept;
}

void TutorialPopUp::PutHand(const std::optional<HandPlace>& hand, const Rect& target, const Rect& shown) const {
    const HandPlace place = hand.value_or(HandPlace{{shown.Min.x - CanvasScale() * kHandGap, target.Centre().y}, -90});
    Hand->SetAnchoredPosition((place.Tip - target.Centre()) / CanvasScale());
    Hand->Object().SetLocalEulerAngles({0, 0, place.Turn});
}

}  // namespace tavo
