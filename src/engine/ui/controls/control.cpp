/*
 * Combines the fingers on a control, its own switch and the fade groups above it into one look,
 * shown by shading, a sprite swap and a shrink. RefreshLook runs after a frame as well as on
 * pointer events, so a change in a fade group needs no notification.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/fade_group.h"

namespace tavo::ui {
namespace {

struct ControlEvents {
    Event<> Used;
};

// Stops at a child with a Control of its own, which shades its own part of the tree. The starting
// object is not checked, as it belongs to the caller.
void ShadeTree(const SceneObject& object, Color shade) {
    for (const auto& component : object.Components()) {
        if (auto* graphic = component->Cast<Graphic>()) graphic->Shade = shade;
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->Get<Control>()) ShadeTree(*child, shade);
    }
}

}  // namespace

Event<>& ControlUsed() {
    return EngineState<ControlEvents>().Used;
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (IsRunning()) RefreshLook();
}

bool Control::IsUsable() const {
    return IsRunning() && interactable_ && FadeGroup::AllowsInteraction(Object());
}

void Control::OnDisable() {
    fingers_ = 0;
    ShowDepth(false);
}

void Control::OnPointerDown(const PointerEvent&) {
    ++fingers_;
    RefreshLook();
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release may come after OnDisable has already reset the count; it then stays at 0 rather
    // than going to -1.
    fingers_ = std::max(fingers_ - 1, 0);
    RefreshLook();
}

void Control::AnnounceUse() const {
    if (!Silent) ControlUsed()();
}

void Control::RefreshLook() {
    const bool disabled = !interactable_ || !FadeGroup::AllowsInteraction(Object());
    const bool pressed = !disabled && IsPressed();
    // Comes before the early return below, so a face or sprite replaced while the look stays the
    // same is still handled.
    ShowFace(disabled);

    const Look look = disabled ? Look::Disabled : pressed ? Look::Pressed : Look::Normal;
    if (std::exchange(look_, look) == look) return;
    ShadeTree(Object(), disabled ? DisabledShade : pressed ? PressedShade : kWhite);
    // The disabled sprite already tells the state, so the tint that ShadeTree has just given the
    // face is taken off again.
    if (disabled && Face && DisabledSprite) Face->Shade = kWhite;
    ShowDepth(pressed);
}

void Control::ShowFace(bool disabled) {
    if (!Face || !DisabledSprite) return;
    const bool showsDisabled = Face->GetSprite() == DisabledSprite;
    if (disabled && !showsDisabled) {
        // Also reached when other code sets a new sprite during the disabled state: that one is
        // remembered, and covered again.
        enabledSprite_ = Face->GetSprite();
        Face->SetSprite(DisabledSprite);
    } else if (!disabled && enabledSprite_) {
        // A sprite set by other code in the meantime is kept instead of being overwritten by the
        // remembered one.
        if (showsDisabled) Face->SetSprite(enabledSprite_);
        enabledSprite_ = nullptr;
    }
}

void Control::ShowDepth(bool pressed) {
    // A scale that something else has set, such as a pulse, is left to it.
    if (PressDepth <= 0 || Object().LocalScale() != Vector3(pressScale_)) {
        pressScale_ = 1;
        return;
    }
    // The longer side shrinks by PressDepth: 200 x 50 dp with a depth of 4 gives a scale of 0.98.
    // The third term keeps the scale at 0.5 or more on tiny controls.
    const float side = std::max({Area().Width(), Area().Height(), 2 * PressDepth});
    pressScale_ = pressed ? 1 - PressDepth / side : 1;
    Object().SetLocalScale(Vector3(pressScale_));
}

}  // namespace tavo::ui
