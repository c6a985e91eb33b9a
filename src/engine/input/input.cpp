/*
 * Turns a queue of raw events into one state of the input per frame. Inject only appends; in the
 * Input phase BeginFrame clears what belonged to the last frame, applies events until one has to
 * wait, and then informs the interface and the tap listeners. The query functions at the end read
 * that same shared state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/platform/environment.h"
#include "engine/platform/screen.h"
#include "engine/scene/engine.h"
#include "engine/time/clock.h"

namespace tavo::Input {
namespace {

constexpr float kTapSlopDp = 8;
constexpr float kLongestTapSeconds = 0.5f;

struct InputState : Referable {
    // Subscribes itself, so creating the state is enough to have it updated in each Input phase.
    InputState() { Engine::Current().On(FramePhase::Input).Add(this, &InputState::BeginFrame); }

    void BeginFrame() {
        ForgetLastFrame();
        // Stops at the first event that must wait instead of skipping it, so events are applied in
        // the order they arrived.
        while (!Queue.empty() && !MustWait(Queue.front())) {
            // The event leaves the queue before it is applied, because a text receiver called from
            // Apply may inject further events.
            const InputEvent event = std::move(Queue.front());
            Queue.pop_front();
            std::visit([this](const auto& what) { Apply(what); }, event);
        }
        // A touching finger overrides the hover position, and once none is left the pointer stays
        // where it last was.
        if (!Touching.empty()) Pointer = Touching.front().Position;
        Announce();
    }

    void ForgetLastFrame() {
        // A lifted finger is removed one frame late, so that the frame of its lifting could still
        // see it. SeveralFingers is reset only when the screen is empty, so the last finger of a
        // pinch does not count as a tap.
        std::erase_if(Touching, [](const Finger& finger) { return finger.Up; });
        if (Touching.empty()) SeveralFingers = false;
        for (Finger& finger : Touching) {
            finger.LastPosition = finger.Position;
            finger.Age += Clock::RealDelta();
            finger.Down = false;
        }
        Notches = 0;
        PressedKeys.clear();
    }

    /// A finger gets a whole frame for touching and another for lifting, however quick the click was; and what is
    /// typed after a touch waits for the focus that the touch may move.
    bool MustWait(const InputEvent& event) {
        const auto isChanging = [](const Finger& finger) { return finger.Down || finger.Up; };
        if (const auto* touch = std::get_if<TouchEvent>(&event)) {
            const Finger* finger = FindFinger(touch->FingerId);
            // When a Down and an Up arrive together, the Up stays queued until the next frame has
            // cleared the finger's Down. A new touch that reuses the id of a lifted finger
            // likewise waits until that finger is gone.
            return finger && isChanging(*finger);
        }
        const bool typed = std::holds_alternative<TextEvent>(event) || std::holds_alternative<KeyEvent>(event);
        return typed && std::ranges::any_of(Touching, isChanging);
    }

    Finger* FindFinger(int id) {
        const auto found = std::ranges::find(Touching, id, &Finger::Id);
        return found == Touching.end() ? nullptr : &*found;
    }

    bool IsOverUi(Vector2 point) const { return Interface && Interface->Covers(point); }

    void AddFinger(int id, Vector2 point) {
        // Appending keeps the oldest finger in front, which the pointer functions rely on.
        // LastPosition starts at the same point, so the first frame shows no movement.
        Touching.push_back({.Id = id,
                            .Serial = ++Touches,
                            .Position = point,
                            .LastPosition = point,
                            .StartPosition = point,
                            .Down = true,
                            .StartedOverUi = IsOverUi(point)});
        SeveralFingers = SeveralFingers || Touching.size() > 1;
    }

    void Apply(const TouchEvent& touch) {
        Finger* finger = FindFinger(touch.FingerId);
        // Only a Down on the screen starts a finger; the moves and the lifting of a touch that
        // began outside are dropped.
        if (!finger) {
            const bool onScreen = Rect::At({0, 0}, Screen::Size()).Contains(touch.Position);
            if (touch.Phase == TouchPhase::Down && onScreen) AddFinger(touch.FingerId, touch.Position);
            return;
        }
        finger->Cancelled = touch.Phase == TouchPhase::Cancel;
        finger->Up = finger->Cancelled || touch.Phase == TouchPhase::Up;
        // A cancelled finger keeps its last position, and Tap stays false.
        if (finger->Cancelled) return;
        // LastPosition is left alone, so several moves in one frame add up in Delta.
        finger->Position = touch.Position;
        // At 3 pixels per dp the limit is 24 pixels. Dragged is never taken back, so returning to
        // the start does not make a tap.
        if (glm::distance(touch.Position, finger->StartPosition) > kTapSlopDp * Screen::PixelsPerDp()) {
            finger->Dragged = true;
        }
        finger->Tap = finger->Up && !finger->Dragged && !SeveralFingers && finger->Age <= kLongestTapSeconds;
    }

    void Apply(const HoverEvent& hover) { Pointer = hover.Position; }

    void Apply(const WheelEvent& wheel) { Notches += wheel.Notches; }

    void Apply(const KeyEvent& key) {
        // A release is handled whatever has the focus; otherwise a key pressed before a text input
        // took the focus would stay held.
        if (!key.Down) {
            HeldKeys.erase(key.Code);
        } else if (Focus) {
            // A key that goes to the text input enters neither set, so the game does not find it
            // held once the focus is gone.
            Focus->OnKey(key.Code);
        } else if (HeldKeys.insert(key.Code).second) {
            // The insertion succeeds only for a key not yet held, so repeats do not count as new
            // presses.
            PressedKeys.insert(key.Code);
        }
    }

    void Apply(const TextEvent& text) const {
        if (Focus) Focus->OnText(text.Text);
    }

    // Runs after the events are applied, so handlers see the finished frame.
    void Announce() {
        // IsOverUi is true only with an interface present, so the next line needs no check of its
        // own.
        WheelOverUi = Notches != 0 && IsOverUi(Pointer);
        if (WheelOverUi) Interface->OnWheel(Pointer, Notches);
        for (const Finger& finger : Touching) {
            // The receiver is tested again for each finger, since a handler called in this loop
            // may have destroyed it.
            if (Interface) Interface->OnFinger(finger);
            if (finger.Tap) Taps(finger);
        }
    }

    bool KeysReachGame() const { return IsDevelopmentBuild() && !Focus; }

    std::deque<InputEvent> Queue;
    std::vector<Finger> Touching;
    int64_t Touches = 0;
    bool SeveralFingers = false;  ///< At some time since the screen was last untouched.
    Vector2 Pointer{0};
    float Notches = 0;
    bool WheelOverUi = false;
    std::set<Key> HeldKeys;
    std::set<Key> PressedKeys;
    Event<const Finger&> Taps;
    Ref<PointerReceiver> Interface;
    Ref<TextReceiver> Focus;
};

InputState& TheInput() {
    return EngineState<InputState>();
}

}  // namespace

void Inject(InputEvent event) {
    TheInput().Queue.push_back(std::move(event));
}

std::span<const Finger> Fingers() {
    return TheInput().Touching;
}

Event<const Finger&>& Tapped() {
    return TheInput().Taps;
}

Vector2 PointerPosition() {
    return TheInput().Pointer;
}

bool PointerWentDown() {
    return !Fingers().empty() && Fingers().front().Down;
}

float Wheel() {
    return TheInput().Notches;
}

// Uses the decision made in Announce, so the world and the interface do not both react to one turn
// of the wheel.
float WheelOverWorld() {
    return TheInput().WheelOverUi ? 0 : Wheel();
}

bool KeyWentDown(Key key) {
    return TheInput().KeysReachGame() && TheInput().PressedKeys.contains(key);
}

bool IsKeyHeld(Key key) {
    return TheInput().KeysReachGame() && TheInput().HeldKeys.contains(key);
}

void SetPointerReceiver(Ref<PointerReceiver> receiver) {
    TheInput().Interface = std::move(receiver);
}

void SetTextFocus(Ref<TextReceiver> receiver) {
    TheInput().Focus = std::move(receiver);
}

TextReceiver* TextFocus() {
    return TheInput().Focus.Get();
}

}  // namespace tavo::Input
