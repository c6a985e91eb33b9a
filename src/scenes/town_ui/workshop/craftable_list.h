#pragma once

#include "scenes/kit/node.h"

namespace tavo {

/// A CraftableListAdapter in a well; it needs a width of 150 dp.
kit::Node CraftableList(std::string name);

/// The picture of a list's row: "Icon/ItemImage" in a slot, under the bright frame "Active".
kit::Node RowPicture(float size);
/// The same with the slot at `anchor`, and the frame around the whole row.
kit::Node PictureAndFrame(Vector2 anchor, Vector2 offset);

inline constexpr float kRowPictureSize = 42;
/// The wood around the well of a row's picture, and a little room inside it, which counts stay within.
inline constexpr float kRowFrame = 5;

}  // namespace tavo
