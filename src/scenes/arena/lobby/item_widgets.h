#pragma once

#include <string>

#include "scenes/kit/node.h"

// The widgets that show a piece of gear.
namespace tavo {

/// An ArenaItemIcon that knows every piece of gear. `placeholder` is a sprite's name.
kit::Node ItemIcon(std::string name, float size, std::string placeholder = "gear/slot_chest");

/// One of an item's values, as ItemValueLabels finds it: the section `name` with the label "<name>Val" after its
/// icon and its title, either of which may be empty.
kit::Node ItemValue(std::string name, std::string icon, std::string title);

}  // namespace tavo
