#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "town_ui/recipe_tree/tree_data.h"

namespace tavo::Lorvane {

/// How the diagram or the list on the same object shows its tree. Lengths are in dp.
class Options : public Component {
public:
    /// Gets a node's CraftableId, and the node.
    using ItemEvent = Event<int, const Data&>;

    float layerWidth = 400;
    float zoomRate = 0.3f;     ///< The growth for a notch of the wheel.
    float childrenOffset = 0;  ///< A list's indent for each level.
    bool showStatus = true;
    bool showCheckbox = false;
    Color itemHighlightColor = Color::Hex(0xC8FFFF);
    std::vector<Color> statusColor{Color::Hex(0x7CB5EC), Color::Hex(0xAF9BFF), Color::Hex(0x90ED7D)};
    ItemEvent itemSelectEvent;
    ItemEvent itemDeselectEvent;  ///< For the owner's own use; no view raises it.
};

}  // namespace tavo::Lorvane
