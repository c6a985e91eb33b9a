#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace tavo {

/// Announces the coming and going of a row of a drop-down's list.
class DropdownItemEvent : public Component {
public:
    Event<DropdownItemEvent&> OnItemCreated;  ///< Never for the list's first child, which is no option.
    Event<DropdownItemEvent&> OnItemDestroyed;

    void OnFirstActive() override {
        if (Object().SiblingIndex() > 0) OnItemCreated(*this);
    }
    void OnDestroy() override { OnItemDestroyed(*this); }
};

}  // namespace tavo
