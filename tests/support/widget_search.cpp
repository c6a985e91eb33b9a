/*
 * Answers what the interface shows and where a touch would land, by walking the ui::Stage and the
 * scene tree afresh at each call, so nothing is kept between frames. ObjectsAt and ObjectsShowing
 * turn a path or a text into candidates in order of preference; AimAt takes the first for which
 * AimAtOne finds a point where the hit test leads back to it. What counts as shown rests on
 * ShownGraphics, while ShownMarks does its own walk with another measure of what is drawn.
 */
#include "tests/support/widget_search.h"

#include <map>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/platform/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/stage.h"
#include "engine/ui/text/text.h"

namespace tavo::test {
namespace {

constexpr float kFaintestSeenAlpha = 0.05f;

struct ShownGraphic {
    ui::Graphic* Source;
    Rect Place;  ///< Within its masks and the screen.
};

/// From the back to the front.
std::vector<ShownGraphic> ShownGraphics() {
    struct Collector : ui::GraphicVisitor {
        void Visit(ui::Graphic& graphic, const ui::Showing& showing) override {
            const Rect screen = Rect::At({0, 0}, Screen::Size());
            // A graphic without a mask is clipped by the screen alone; the last intersection trims
            // a mask that reaches beyond the screen.
            const Rect place =
                graphic.Area().ScreenRect().Intersection(showing.Clip.value_or(screen)).Intersection(screen);
            // A graphic that takes touches counts by its parents' fading alone, so a fully
            // transparent touch area is still found. A label with a colour alpha of 0.04 is not.
            const float alpha = showing.Alpha * (graphic.TakesTouches ? 1 : graphic.GetColor().A);
            if (alpha >= kFaintestSeenAlpha && !place.IsEmpty()) Found.push_back({&graphic, place});
        }
        std::vector<ShownGraphic> Found;
    } collector;
    EngineState<ui::Stage>().Walk(collector);
    return std::move(collector.Found);
}

std::string TextOf(const ShownGraphic& graphic) {
    const auto* text = dynamic_cast<const ui::Text*>(graphic.Source);
    return text ? text->PlainText() : "";
}

/// How many objects lie between those that `path` names, or none when it does not lead to `object`.
std::optional<int> GapsIn(std::string_view path, const SceneObject& object) {
    // Climbs from the object while it eats the path from its end. For "Shop/Buy" and
    // Hud/Shop/Row/Buy, Buy leaves "Shop", Row is a gap, and Shop equals the rest, so the result
    // is 1.
    int gaps = 0;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const std::string& name = at->Name();
        if (path == name) return gaps;
        // The slash keeps "Buy" from matching the end of "Shop/BigBuy". The index stays in range,
        // as an equal path has returned above.
        if (path.ends_with(name) && path[path.size() - name.size() - 1] == '/') {
            path.remove_suffix(name.size() + 1);
        } else if (at == &object) {
            // The last name must be the object's own, or everything below a match would match as
            // well.
            break;
        } else {
            ++gaps;
        }
    }
    return std::nullopt;
}

// True for an object that the path names and for all that lies below one.
bool LiesWithin(const SceneObject& object, std::string_view path) {
    return path.empty() || GapsIn(path, object) || (object.Parent() && LiesWithin(*object.Parent(), path));
}

/// By whether they are hidden, then by the gaps in their path.
using RankedObjects = std::multimap<std::pair<bool, int>, SceneObject*>;

void CollectObjects(SceneObject& object, std::string_view path, RankedObjects& found) {
    // False sorts before true, so an active object with three gaps comes before a hidden one with
    // none. Equal ranks keep the order of the tree.
    if (const auto gaps = GapsIn(path, object)) found.emplace(std::pair(!object.IsActive(), *gaps), &object);
    for (SceneObject* child : object.Children()) CollectObjects(*child, path, found);
}

const SceneObject* TouchHandlerOf(const SceneObject* object) {
    while (object && !object->Get<ui::TapHandler>() && !object->Get<ui::PressHandler>()) object = object->Parent();
    return object;
}

/// A label takes no touches itself: it is touched through the button or the panel that it lies on.
bool TouchReaches(const SceneObject& hit, const SceneObject& widget) {
    const SceneObject* handler = TouchHandlerOf(&widget);
    // Lets a label that has no handler at or above it be touched through the first child of a
    // parent they share.
    const bool liesOnBackdrop = hit.Parent() && hit.SiblingIndex() == 0 && !handler && widget.IsWithin(*hit.Parent());
    return hit.IsWithin(widget) || widget.IsWithin(hit) || liesOnBackdrop ||
           (handler && handler == TouchHandlerOf(&hit));
}

// The checks run from hidden to disabled and the first that fails gives the reason, so a hidden
// widget is never reported as covered.
Aim AimAtOne(const SceneObject& widget) {
    const auto refusal = [&widget](std::string_view why) {
        return Aim{.Problem = fmt::format("{} {}", widget.Path(), why)};
    };
    if (!widget.IsActive()) return refusal("is hidden");
    const Rect shown = ShownRect(widget);
    if (shown.IsEmpty()) return refusal("is faded out, scrolled away or off the screen");

    const auto* area = widget.Get<ui::Rectangle>();
    // The shown box includes children that stick out. With a widget 100 wide and a child reaching
    // to 300, the centre of the whole would be at 150, off the widget; its own part gives 50.
    const Rect own = area ? shown.Intersection(area->ScreenRect()) : shown;
    const Vector2 point = (own.IsEmpty() ? shown : own).Centre();
    const SceneObject* hit = ui::HitTest(point);
    if (!hit) return refusal("takes no touches");
    if (!TouchReaches(*hit, widget)) return refusal("is covered by " + hit->Path());
    // Whether it is disabled is asked of the handler that the touch would reach, which may be a
    // button above the label aimed at.
    const SceneObject* handler = TouchHandlerOf(hit);
    const auto* control = handler ? handler->Get<ui::Control>() : nullptr;
    if (control && !control->IsUsable()) return refusal("is disabled");
    return {.Point = point};
}

}  // namespace

PlayError::PlayError(std::string_view problem)
    : std::runtime_error(fmt::format("{}\nThe screen shows: {}", problem, fmt::join(ShownTexts(), " | "))) {}

std::vector<SceneObject*> ObjectsAt(std::string_view path) {
    RankedObjects ranked;
    for (SceneObject* top : EngineState<Scenes>().TopObjects()) CollectObjects(*top, path, ranked);
    std::vector<SceneObject*> found;
    for (const auto& [rank, object] : ranked) found.push_back(object);
    return found;
}

std::vector<SceneObject*> ObjectsShowing(std::string_view text, std::string_view within) {
    std::vector<SceneObject*> exact;
    std::vector<SceneObject*> partial;
    for (const ShownGraphic& graphic : ShownGraphics()) {
        const std::string shown = TextOf(graphic);
        SceneObject& object = graphic.Source->Object();
        if (shown.find(text) != std::string::npos && LiesWithin(object, within)) {
            (shown == text ? exact : partial).push_back(&object);
        }
    }
    // ShownGraphics runs from back to front, so reading each list backwards puts the frontmost
    // first.
    std::vector<SceneObject*> found(exact.rbegin(), exact.rend());
    found.insert(found.end(), partial.rbegin(), partial.rend());
    return found;
}

std::vector<std::string> ShownTexts(const SceneObject* root) {
    std::vector<std::string> texts;
    for (const ShownGraphic& graphic : ShownGraphics()) {
        if (!root || graphic.Source->Object().IsWithin(*root)) texts.push_back(TextOf(graphic));
    }
    // Pictures gave an empty text above.
    std::erase(texts, "");
    return texts;
}

Rect ShownRect(const SceneObject& object) {
    Rect box;
    for (const auto& [graphic, place] : ShownGraphics()) {
        if (!graphic->Object().IsWithin(object)) continue;
        // The first place is taken as it is, which keeps the empty starting box out of the min and
        // max. (10, 10)-(20, 20) and (40, 0)-(50, 10) then make (10, 0)-(50, 20).
        box = box.IsEmpty() ? place : Rect{glm::min(box.Min, place.Min), glm::max(box.Max, place.Max)};
    }
    return box;
}

std::vector<Rect> ShownRects(const SceneObject& object) {
    std::vector<Rect> boxes;
    for (const auto& [graphic, place] : ShownGraphics()) {
        if (graphic->Object().IsWithin(object)) boxes.push_back(place);
    }
    return boxes;
}

Aim AimAt(const std::vector<SceneObject*>& candidates) {
    for (const SceneObject* candidate : candidates) {
        if (Aim aim = AimAtOne(*candidate); aim.Problem.empty()) return aim;
    }
    // When all fail, the reason given is that of the first candidate, the best match.
    return candidates.empty() ? Aim{.Problem = "there is none"} : AimAtOne(*candidates.front());
}

std::vector<Mark> ShownMarks() {
    struct Collector : ui::GraphicVisitor {
        void Visit(ui::Graphic& graphic, const ui::Showing& showing) override {
            const Rect screen = Rect::At({0, 0}, Screen::Size());
            const auto* text = dynamic_cast<const ui::Text*>(&graphic);
            // A text is measured by its lines, as its area may be far larger than what is drawn.
            const Rect drawn = text ? text->Area().LocalToScreen(text->TextRect()) : graphic.Area().ScreenRect();
            const Rect place = drawn.Intersection(showing.Clip.value_or(screen)).Intersection(screen);
            // Unlike in ShownGraphics, the graphic's own alpha always counts, so a transparent
            // touch area leaves no mark.
            const float alpha = showing.Alpha * graphic.GetColor().A;
            if (alpha >= kFaintestSeenAlpha && !place.IsEmpty()) Found.push_back({&graphic, place, alpha});
        }
        std::vector<Mark> Found;
    } collector;
    EngineState<ui::Stage>().Walk(collector);
    return std::move(collector.Found);
}

std::string Describe(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", box.Min.x, box.Min.y, box.Max.x, box.Max.y);
}

}  // namespace tavo::test
