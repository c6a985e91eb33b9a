#pragma once

#include "scenes/kit/node.h"

// What several of the town's panels are made of.
namespace tavo {

/// A gold frame around the ui::Image "`window`/AvatarImage".
kit::Node AvatarFrame(std::string name, std::string window = "Mask");

/// A SideScroller within a list, to which it leaves an upward swipe.
kit::Node NestedStrip(std::string name, kit::Nodes children = {});

inline constexpr float kMapBubbleHeader = 34;

/// Gives `body` the look of a bubble over the map, with the title "Header/Name" along its top.
kit::Node MapBubble(const kit::Node& body, std::string title = {});
/// The point of such a bubble; unturned, it is to the left.
kit::Node MapBubbleArrow(std::string name);

}  // namespace tavo
