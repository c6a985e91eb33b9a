/*
 * Plays the game with random input, all of it drawn from one seeded generator. Act rolls for one
 * kind of action; its helpers send touches to Input or go through Player, and step frames so that
 * the game takes them in. Targets on the interface come from ChooseWidget, which walks the stage
 * and favours widgets with few entries in taps_. That count, the generator and the state of the
 * stray finger carry over from one Act to the next.
 */
#include "tests/support/faults/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/selectable.h"
#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/stage.h"
#include "tests/support/faults/draws.h"

namespace tavo::test {
namespace {

/// Player uses the fingers 0 and 1.
constexpr int kStrayFinger = 2;
// As long as 18 frames at 60 a second, passed to the engine as a single step.
constexpr float kHitchSeconds = 0.3f;
constexpr float kLongestDragDp = 150;

constexpr std::array<Vector2Int, 4> kMonkeySizes{{{1280, 720}, {2400, 1080}, {720, 1280}, {1024, 768}}};
constexpr std::array kMonkeyKeys{Key::Space, Key::Backspace, Key::Delete, Key::Enter, Key::Escape, Key::Tab,
                                 Key::Left,  Key::Right,     Key::Home,   Key::End,   Key{'c'}};
constexpr std::array kMonkeyTexts{"1", "2", "7", "0", "-", ".", "99999999999999999999", "Zoë 龍", "<b>", " ", "{}"};

// Handler is the object that reacts, and Point the middle of the visible part of a graphic on it
// or below it. The pointer is plain, so the list is gathered anew for each choice and not kept
// across frames.
struct Touchable {
    SceneObject* Handler;
    Vector2 Point;
};

/// The widgets on the screen that take taps or drags, covered ones too.
std::vector<Touchable> Touchables() {
    struct Collector : ui::GraphicVisitor {
        void Visit(ui::Graphic& graphic, const ui::Showing& showing) override {
            if (!graphic.TakesTouches || !showing.BlocksTouches) return;
            const Rect screen = Rect::At({0, 0}, Screen::Size());
            // Cut to the clip and the screen so that the point lies in the part that shows: a
            // graphic from -100 to 100 across is aimed at 50, not at its edge on 0.
            const Rect place =
                graphic.Area().ScreenRect().Intersection(showing.Clip.value_or(screen)).Intersection(screen);
            SceneObject* handler = &graphic.Object();
            // A graphic without a handler, such as a label on a button, counts for the nearest
            // ancestor that has one. A handler is thus found once for each of its graphics.
            while (handler && !handler->Get<ui::TapHandler>() && !handler->Get<ui::PressHandler>() &&
                   !handler->Get<ui::DragHandler>()) {
                handler = handler->Parent();
            }
            if (handler && !place.IsEmpty()) Found.push_back({handler, place.Centre()});
        }
        std::vector<Touchable> Found;
    } collector;
    EngineState<ui::Stage>().Walk(collector);
    return std::move(collector.Found);
}

// Both phases are sent without a frame between them, unlike in Tap.
void InjectTap(int finger, Vector2 point) {
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) Input::Inject(TouchEvent{finger, phase, point});
}

}  // namespace

void Monkey::Act() {
    // The limits add up: without text focus 62 rolls in 100 tap a widget, 10 tap in the world and
    // 6 tap anywhere. With focus the first 60 go to the keys, which leaves two for widgets.
    const int roll = random_.Range(0, 100);
    if (Input::TextFocus() && roll < 60) {
        PressKey();
    } else if (roll < 62) {
        TapWidget();
    } else if (roll < 72) {
        TapInWorld();
    } else if (roll < 78) {
        Tap(AnyPoint());
    } else if (roll < 82) {
        TapTwoWidgets();
    } else if (roll < 90) {
        Drag();
    } else if (roll < 92) {
        player_.Pinch(AnyPoint(), random_.Range(0.0f, 3.0f));
    } else if (roll < 93) {
        player_.Wheel(AnyPoint(), random_.Range(-5.0f, 5.0f));
    } else if (roll < 95) {
        PressKey();
    } else if (roll < 97) {
        Screen::SetWindowSize(DrawFrom(kMonkeySizes, random_));
    } else {
        MoveStrayFinger();
    }
    // Moves in about a third of the turns while it is down, so that its touch overlaps the
    // gestures of the other fingers.
    if (strayFingerIsDown_ && OneIn(3, random_)) MoveStrayFinger();
    // Long frames let panels settle and battles go on at little cost.
    if (OneIn(2, random_)) Engine::Current().Step(kHitchSeconds);
}

void Monkey::TapWidget() {
    Tap(ChooseWidget().value_or(AnyPoint()));
}

Vector2 Monkey::AnyPoint() {
    return Vector2{random_.Value(), random_.Value()} * Vector2(Screen::Size());
}

std::optional<Vector2> Monkey::ChooseWidget() {
    // A race in which every earlier tap, and every namesake, slows a widget down.
    std::map<std::string, std::vector<Touchable>> byPath;
    for (const Touchable& widget : Touchables()) {
        const auto* control = widget.Handler->Get<ui::Control>();
        // Controls that are not usable are left out; handlers without a Control stay in.
        if (!control || control->IsUsable()) byPath[widget.Handler->Path()].push_back(widget);
    }
    // Sorted by arrival, the earliest first. The pointers to the paths stay valid because the
    // nodes of byPath do not move.
    std::multimap<float, const std::string*> arrivals;
    for (const auto& [path, namesakes] : byPath) {
        const auto taps = taps_.find(path);
        // The factor is 1 for a new path and 2 plus the count for others. Against a widget tapped
        // once, with factor 3, a new one wins three races in four.
        const float handicap = taps == taps_.end() ? 1 : static_cast<float>(2 + taps->second);
        arrivals.emplace(-std::log(1 - random_.Value()) * handicap, &path);
    }
    for (const auto& [time, path] : arrivals) {
        const Touchable& widget = DrawFrom(byPath.at(*path), random_);
        // Widgets that something covers drop out here, and the next arrival gets its turn.
        if (!ui::IsPointerOver(*widget.Handler, widget.Point)) continue;
        // Counted once chosen, whether the point then serves a tap, a drag or the stray finger.
        ++taps_[*path];
        return widget.Point;
    }
    return std::nullopt;
}

void Monkey::Tap(Vector2 point) {
    // A frame after each phase lets the game see the finger down before it goes up.
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
        Input::Inject(TouchEvent{0, phase, point});
        player_.Step();
    }
}

void Monkey::TapInWorld() {
    // Begins with a random point, so DrawFrom has something to choose from even without a camera
    // or a thing in view.
    std::vector<Vector2> points{AnyPoint()};
    if (const Camera* camera = Camera::Main()) {
        for (const Selectable* thing : FindComponents<Selectable>()) {
            const Vector3 point = camera->WorldToScreenPoint(thing->Object().Position());
            // A point behind the camera can still fall inside the viewport, which the test of z
            // rules out.
            if (point.z > 0 && camera->PixelViewport().Contains(point)) points.emplace_back(point);
        }
    }
    Tap(DrawFrom(points, random_));
}

void Monkey::TapTwoWidgets() {
    // Both taps land in the same frame. The first choice is already counted when the second is
    // made, which makes a different widget likelier.
    for (const int finger : {0, 1}) InjectTap(finger, ChooseWidget().value_or(AnyPoint()));
    player_.Step();
}

void Monkey::Drag() {
    const Vector2 from = OneIn(2, random_) ? AnyPoint() : ChooseWidget().value_or(AnyPoint());
    // Up to 150 dp along each axis, so 300 pixels at two pixels per dp. The end is not held to the
    // screen.
    const float reach = kLongestDragDp * Screen::PixelsPerDp();
    const Vector2 way{random_.Range(-reach, reach), random_.Range(-reach, reach)};
    Input::Inject(TouchEvent{0, TouchPhase::Down, from});
    for (const float share : {0.5f, 1.0f}) {
        player_.Step();
        Input::Inject(TouchEvent{0, TouchPhase::Move, from + way * share});
    }
    player_.Step();
    Input::Inject(TouchEvent{0, OneIn(8, random_) ? TouchPhase::Cancel : TouchPhase::Up, from + way});
    player_.Step();
}

/// A finger that stays down while others act.
void Monkey::MoveStrayFinger() {
    // The exchange marks the finger as down and returns what it was before, so the first call puts
    // it down. Later calls move it or lift it with even chances, and after a lift the next call
    // starts over.
    if (!std::exchange(strayFingerIsDown_, true)) {
        Input::Inject(TouchEvent{kStrayFinger, TouchPhase::Down, ChooseWidget().value_or(AnyPoint())});
    } else {
        strayFingerIsDown_ = OneIn(2, random_);
        Input::Inject(TouchEvent{kStrayFinger, strayFingerIsDown_ ? TouchPhase::Move : TouchPhase::Up, AnyPoint()});
    }
    player_.Step();
}

void Monkey::PressKey() {
    // With text focus two turns in three type a text; all others press a key.
    if (Input::TextFocus() && !OneIn(3, random_)) {
        player_.Type(DrawFrom(kMonkeyTexts, random_));
    } else {
        player_.Press(DrawFrom(kMonkeyKeys, random_));
    }
}

}  // namespace tavo::test
