/*
 * While enabled, turns each tap into a ray from the main camera and selects what it hits, looking
 * upward from the hit object for a Selectable.
 */
#include "engine/input/tap_selector.h"

#include "engine/input/input.h"
#include "engine/input/selectable.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_object.h"

namespace tavo {

void TapSelector::OnEnable() {
    Input::Tapped().Add(this, &TapSelector::OnTap);
}

void TapSelector::OnDisable() {
    Input::Tapped().RemoveOwnedBy(this);
}

void TapSelector::OnTap(const Finger& finger) const {
    const Camera* camera = Camera::Main();
    // These taps leave the selection as it is, unlike a tap that hits nothing.
    if (finger.StartedOverUi || !camera || !camera->PixelViewport().Contains(finger.Position)) return;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(finger.Position), Physics::kEndless, Layers);
    Selectable* selectable = hit ? hit->Object().GetInParents<Selectable>() : nullptr;
    // A Selectable that is not running is treated as a miss, so tapping it clears the selection.
    if (selectable && selectable->IsRunning()) {
        selectable->SelectAlone();
    } else {
        Selectable::DeselectAll();
    }
}

}  // namespace tavo
