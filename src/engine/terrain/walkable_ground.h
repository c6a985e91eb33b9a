#pragma once

#include "engine/navigation/navigation_geometry.h"
#include "engine/terrain/terrain_data.h"

namespace tavo {

/// The unit squares of `terrain` whose corners all lie between the two heights, to build a navigation surface from.
NavigationGeometry WalkableGround(const TerrainData& terrain, float lowest, float highest);

}  // namespace tavo
