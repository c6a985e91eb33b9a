/*
 * Turns finger and wheel input into calls on the handlers of the objects under it. Press opens a
 * gesture that remembers its target and the handlers involved, Move may turn it into a drag, and
 * Release ends it, with a tap if it qualifies. Later events go by what the gesture remembers and
 * not by what is under the finger by then. The wheel has no gesture and goes straight to the
 * nearest handler.
 */
#include "engine/ui/pointer/pointer_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/ui/pointer/focus.h"
#include "engine/ui/pointer/hit_test.h"

namespace tavo::ui {
namespace {

PointerEvent EventOf(const Finger& finger, Ref<SceneObject> target) {
    return {finger.Id, finger.Position, finger.StartPosition, finger.Delta(), std::move(target)};
}

}  // namespace

bool PointerDispatcher::Covers(Vector2 point) {
    return HitTest(point) != nullptr;
}

void PointerDispatcher::OnFinger(const Finger& finger) {
    if (finger.Down) Press(finger);
    const auto entry = gestures_.find(finger.Id);
    // No gesture means that the press met nothing here, so the rest of that finger's events are
    // passed over.
    if (entry == gestures_.end()) return;

    Gesture& gesture = entry->second;
    // Runs before the release, so a movement that arrives together with the lift still counts.
    if (finger.Dragged && finger.Delta() != Vector2(0)) Move(gesture, EventOf(finger, gesture.Target));
    if (!finger.Up) return;
    Release(gesture, EventOf(finger, gesture.Target), finger.Cancelled);
    gestures_.erase(entry);
}

void PointerDispatcher::OnWheel(Vector2 point, float notches) {
    const PointerEvent event{.Position = point, .PressPosition = point, .Target = HitTest(point)};
    HandlerSet<WheelHandler>::Nearest(event.Target.Get()).Tell(&WheelHandler::OnWheel, event, notches);
}

void PointerDispatcher::Press(const Finger& finger) {
    SceneObject* target = finger.StartedOverUi ? HitTest(finger.Position) : nullptr;
    // Done even without a target: a press on nothing that takes the focus clears it.
    SetFocus(FindHandling<FocusHandler>(target));
    if (!target) return;

    const Gesture& gesture = gestures_[finger.Id] = {.Target = target,
                                                     .Pressed = HandlerSet<PressHandler>::Nearest(target),
                                                     .ToTap = FindHandling<TapHandler>(target)};
    const PointerEvent event = EventOf(finger, target);
    gesture.Pressed.Tell(&PressHandler::OnPointerDown, event);
    for (SceneObject* object = FindHandling<DragHandler>(target); object;
         object = FindHandling<DragHandler>(object->Parent())) {
        HandlerSet<DragHandler>(object).Tell(&DragHandler::OnDragPossible, event);
    }
}

void PointerDispatcher::Move(Gesture& gesture, PointerEvent event) {
    if (!gesture.IsDrag) {
        // Until someone accepts the drag, the delta is the whole way from the press. A taker that
        // accepts after three steps of 4 gets 12 in its first OnDrag and so catches up with the
        // finger.
        event.Delta = event.Position - event.PressPosition;
        SceneObject* taker = FindDragTaker(event);
        if (!taker) return;
        gesture.IsDrag = true;
        gesture.Dragged = HandlerSet<DragHandler>(taker);
        // A drag taken by another object, such as one further up, ends the press. The set is
        // emptied as well, so that Release does not send a second OnPointerUp.
        if (gesture.Pressed.Object() != taker)
            std::exchange(gesture.Pressed, {}).Tell(&PressHandler::OnPointerUp, event);
        gesture.Dragged.Tell(&DragHandler::OnDragBegin, event);
    }
    const SceneObject* dragged = gesture.Dragged.Object();
    // A hidden object gets no more movement, but Release still tells it that the drag has ended.
    if (dragged && dragged->IsActive()) gesture.Dragged.Tell(&DragHandler::OnDrag, event);
}

void PointerDispatcher::Release(const Gesture& gesture, const PointerEvent& event, bool cancelled) {
    // Decided once the press has been let go: a control shrinks under the finger, and near its edge that would leave
    // the finger over whatever lies beside it.
    gesture.Pressed.Tell(&PressHandler::OnPointerUp, event);
    // Compares the nearest tap handlers, not the objects hit, so a finger may slide from one child
    // of a control to another and still tap.
    const bool taps = !cancelled && !gesture.IsDrag && gesture.ToTap &&
                      gesture.ToTap == FindHandling<TapHandler>(HitTest(event.Position));
    gesture.Dragged.Tell(&DragHandler::OnDragEnd, event);
    if (taps) HandlerSet<TapHandler>(gesture.ToTap.Get()).Tell(&TapHandler::OnTap, event);
}

SceneObject* PointerDispatcher::FindDragTaker(const PointerEvent& event) const {
    for (SceneObject* object = FindHandling<DragHandler>(event.Target.Get()); object;
         object = FindHandling<DragHandler>(object->Parent())) {
        const auto holdsIt = [object](const auto& entry) { return entry.second.Dragged.Object() == object; };
        // An object that another finger is already dragging is passed over, and the search goes on
        // above it.
        if (!object->IsActive() || std::ranges::any_of(gestures_, holdsIt)) continue;
        bool accepted = false;
        // Asks all of the object's drag handlers, even after one has accepted; a single yes is
        // enough.
        HandlerSet<DragHandler>(object).Tell([&](DragHandler& handler) { accepted |= handler.AcceptsDrag(event); });
        if (accepted) return object;
    }
    return nullptr;
}

}  // namespace tavo::ui
