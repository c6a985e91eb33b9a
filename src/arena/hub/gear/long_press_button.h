#pragma once

#include "engine/core/event.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace tavo {

/// A button that acts once it has been held for long enough.
class LongPressButton final : public Component, public ui::PressHandler {
public:
    /// Ends the hold under way, if any.
    void Cancel();

    void OnPointerDown(const ui::PointerEvent&) override { IsBeingPressed = true; }
    void OnPointerUp(const ui::PointerEvent&) override { Cancel(); }
    void OnFrame() override;
    void OnDisable() override { Cancel(); }

    float Duration = 2;        ///< Seconds.
    Ref<ui::Image> FillImage;  ///< Its fill amount is the hold's progress.
    Event<> OnHoldDone;
    bool IsBeingPressed = false;
};

}  // namespace tavo
