#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tavo {

/// An object of the world that can be selected; a TapSelector does so when a collider at or below it is tapped.
/// Switching it off or removing it deselects it, and reports that while its object's components still exist.
class Selectable : public Component {
public:
    Event<> Selected;
    Event<> Deselected;

    /// Those that are selected, in the order they were.
    static std::vector<Ref<Selectable>> AllSelected();
    static void DeselectAll();

    bool IsSelected() const;

    /// Leaves the others selected. Each does nothing when that is the state already.
    void Select();
    void Deselect();

    /// Deselects all the others first.
    void SelectAlone();

    void OnDisable() override { Deselect(); }
    void OnDestroy() override { Deselect(); }
};

}  // namespace tavo
