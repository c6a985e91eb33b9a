#pragma once

#include "engine/core/event.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace tavo::ui {

/// Fires when the player uses a control that is not silent; the click sound listens here.
Event<>& ControlUsed();

/// Base of the widgets that the player operates. It shades the graphics at and below its object while it is pressed or
/// disabled, leaving those of other controls alone.
class Control : public Widget, public PressHandler {
public:
    Ref<Image> Face;           ///< The backdrop, if it has one.
    SpritePtr DisabledSprite;  ///< What the face shows while disabled; without one the face is shaded.
    Color PressedShade{0.8f, 0.8f, 0.8f};
    Color DisabledShade{0.8f, 0.8f, 0.8f, 0.85f};
    float PressDepth = 0;  ///< How many dp it shrinks under a finger.
    bool Silent = false;

    /// Its own switch; a fade group above may disable it as well.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Running, interactable and not locked by a fade group.
    bool IsUsable() const;
    bool IsPressed() const { return fingers_ > 0; }

    void OnAfterFrame() override { RefreshLook(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void AnnounceUse() const;

private:
    enum class Look { Normal, Pressed, Disabled };

    void RefreshLook();
    void ShowFace(bool disabled);
    void ShowDepth(bool pressed);

    bool interactable_ = true;
    int fingers_ = 0;
    Look look_ = Look::Normal;
    SpritePtr enabledSprite_;
    float pressScale_ = 1;
};

}  // namespace tavo::ui
