#pragma once

#include <vector>

#include "engine/input/finger.h"
#include "engine/input/selectable.h"

namespace tavo {

/// Chooses the fingers that a control listens to. One that started over the interface is never among them.
class FingerFilter {
public:
    enum class Source { AllFingers, ManuallyAdded };

    Source From = Source::AllFingers;
    int RequiredCount = 0;               ///< With any other number of fingers there are none; 0 takes any number.
    Ref<Selectable> RequiredSelectable;  ///< While it is not selected there are no fingers.

    /// Requires the selectable of `owner`, if it has one and none is required yet.
    void BelongTo(const SceneObject& owner);

    /// For Source::ManuallyAdded. A finger that has lifted is forgotten.
    void AddFinger(const Finger& finger);
    void RemoveFinger(const Finger& finger);
    void RemoveAllFingers() { added_.clear(); }

    /// The fingers of this frame, with those that lifted in it.
    std::vector<Finger> Fingers() const;

private:
    std::vector<int64_t> added_;  ///< By Finger::Serial.
};

}  // namespace tavo
