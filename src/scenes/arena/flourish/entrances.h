#pragma once

#include "scenes/kit/node.h"

// Movement that is only there to be looked at.
namespace tavo {

/// Whenever `widget` is shown it glides into its place from `offset` away. It must not stand in a row or a column.
kit::Node SlidingIn(const kit::Node& widget, Vector2 offset, float delay);

/// Whenever `widget` is shown it lands like a stamp.
kit::Node StampedIn(const kit::Node& widget, float delay);

/// Slowly turning rays of light around the middle of the parent.
kit::Node Sunburst(Color color, float size);

}  // namespace tavo
