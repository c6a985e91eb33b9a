#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "protocol/records/resource.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// A piece of land that the player owns.
struct MapSegment {
    Vector2Int Position{0};  ///< In segment units.

    MapSegment() = default;
    explicit MapSegment(Vector2Int position) : Position(position) {}

    void Fields(auto& field) { field("Position", Position); }
};

/// Anything that stands on the map; see placements.h and building.h for the kinds.
struct MapPlacement {
    enum class PlacementType { None = 0, Mountain = 1, Vegetation = 2, Lake = 3, Building = 4, Tree = 5, MapQuest = 6 };
    /// Clockwise, in steps of 45 degrees.
    enum class PlacementOrientation {
        North = 0,
        East = 2,
        South = 4,
        West = 6,
        NorthEast = 1,
        SouthEast = 3,
        NorthWest = 7,
        SouthWest = 5
    };

    PlacementType Type = PlacementType::None;  ///< Set by the class, which is what travels.
    PlacementOrientation Orientation = PlacementOrientation::North;
    Vector2Int Position{0};  ///< The server cell of its root.

    MapPlacement() = default;
    virtual ~MapPlacement() = default;

    void Fields(auto& field) {
        field("Orientation", Orientation);
        field("Position", Position);
    }

protected:
    explicit MapPlacement(PlacementType type, Vector2Int position = {0, 0}) : Type(type), Position(position) {}
};

using PlacementOrientation = MapPlacement::PlacementOrientation;

/// The town: its land and all that stands on it.
struct MapData {
    enum class MapType { None = 0, Island = 1 };

    NullableText UserId;
    MapType MapInstance = MapType::None;
    Nullable<List<MapSegment>> MapSegments;
    Nullable<List<MapPlacement>> MapPlacements;
    Resource::ResourceType FavorResource = Resource::ResourceType::A;
    int64_t SegmentPrice = 0;  ///< Of the next segment.

    void Fields(auto& field) {
        field.ClientOnly("UserId", UserId);
        field("MapInstance", MapInstance);
        field("MapSegments", MapSegments);
        field("MapPlacements", MapPlacements);
        field.ClientOnly("FavorResource", FavorResource);
        field("SegmentPrice", SegmentPrice);
    }
};

}  // namespace tavo::KeshServer
