/*
 * Narrows the frame's fingers by selection, then by source and starting place, and last by count.
 * Fingers added by hand are stored as serial numbers and looked up in the current input on each
 * call, so their state is never stale.
 */
#include "engine/input/finger_filter.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace tavo {

void FingerFilter::BelongTo(const SceneObject& owner) {
    if (!RequiredSelectable) RequiredSelectable = owner.Get<Selectable>();
}

void FingerFilter::AddFinger(const Finger& finger) {
    // Serials of lifted fingers are cleared out here, so the list does not grow with every touch.
    std::erase_if(added_,
                  [](int64_t serial) { return std::ranges::count(Input::Fingers(), serial, &Finger::Serial) == 0; });
    added_.push_back(finger.Serial);
}

void FingerFilter::RemoveFinger(const Finger& finger) {
    std::erase(added_, finger.Serial);
}

std::vector<Finger> FingerFilter::Fingers() const {
    if (RequiredSelectable && !RequiredSelectable->IsSelected()) return {};
    std::vector<Finger> fingers;
    for (const Finger& finger : Input::Fingers()) {
        const bool wanted = From == Source::AllFingers || std::ranges::count(added_, finger.Serial) > 0;
        if (wanted && !finger.StartedOverUi) fingers.push_back(finger);
    }
    // The count is taken after filtering: with 2 required, three fingers pass if one of them
    // started over the interface.
    if (RequiredCount > 0 && std::ssize(fingers) != RequiredCount) return {};
    return fingers;
}

}  // namespace tavo
