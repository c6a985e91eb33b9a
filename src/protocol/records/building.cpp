/*
 * Builds placements of type Building and turns their own sizes into a footprint that depends on
 * orientation.
 */
#include "protocol/records/building.h"

namespace tavo::KeshServer {

namespace {

bool FacesNorthOrSouth(const Building& building) {
    return building.Orientation == PlacementOrientation::North || building.Orientation == PlacementOrientation::South;
}

}  // namespace

Building::Building() : Building(PlacementOrientation::North) {}

Building::Building(PlacementOrientation orientation)
    : MapPlacement(PlacementType::Building), Paint(std::make_shared<PaintInfo>()) {
    Orientation = orientation;
}

// A 2 by 3 building facing East measures 3 by 2. Diagonal orientations swap the sizes too.
int Building::GetRelativeSizeX() const {
    return (FacesNorthOrSouth(*this) ? XSize : YSize).value_or(0);
}

int Building::GetRelativeSizeY() const {
    return (FacesNorthOrSouth(*this) ? YSize : XSize).value_or(0);
}

}  // namespace tavo::KeshServer
