/*
 * Adds each frame's share of Duration to the fill while pressed, and raises OnHoldDone when it is
 * full.
 */
#include "arena/hub/gear/long_press_button.h"

#include "engine/time/clock.h"

namespace tavo {

void LongPressButton::Cancel() {
    IsBeingPressed = false;
    if (FillImage) FillImage->FillAmount = 0;
}

void LongPressButton::OnFrame() {
    if (!IsBeingPressed) return;
    FillImage->FillAmount += Clock::Delta() / Duration;
    if (FillImage->FillAmount < 1) return;
    // Reset before the event, so one press raises it only once.
    Cancel();
    OnHoldDone();
}

}  // namespace tavo
