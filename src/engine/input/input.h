#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/finger.h"
#include "engine/input/input_event.h"
#include "engine/input/input_receivers.h"

// The input of the current frame. It changes only at the start of a frame.
namespace tavo::Input {

/// Queues an event for the next frame.
void Inject(InputEvent event);

/// Every finger on the screen, oldest first, with those that lifted in this frame.
std::span<const Finger> Fingers();

/// Fires for every tap anywhere on the screen, after the interface has handled it.
Event<const Finger&>& Tapped();

/// Where the oldest finger is, or else where the mouse or a finger was last.
Vector2 PointerPosition();

/// Whether the oldest finger touched in this frame.
bool PointerWentDown();

/// The notches that the wheel turned in this frame; positive is up.
float Wheel();

/// The same, but 0 while the pointer is over the interface.
float WheelOverWorld();

/// Keys are seen only in a development build, and never while a text input has the focus.
bool KeyWentDown(Key key);
bool IsKeyHeld(Key key);

/// Both receivers are Referables that implement the interface; one that is destroyed is forgotten.
void SetPointerReceiver(Ref<PointerReceiver> receiver);
void SetTextFocus(Ref<TextReceiver> receiver);
TextReceiver* TextFocus();

}  // namespace tavo::Input
