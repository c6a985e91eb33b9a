/*
 * Answers where something can stand on a player's map. The constructor marks the cells of owned
 * land as free and then blocks what is placed there, and the queries only read the result. The
 * grid is a snapshot: it does not follow later changes to the player, so a new one is built for
 * each check.
 */
#include "server/rules/town/land_grid.h"

#include "protocol/records/placements.h"

namespace tavo::server {
namespace {

constexpr int kHalfMap = kMapSide / 2;

bool IsOnMap(Vector2Int cell) {
    // The range is half open: a map side of 100 would give cells from -50 to 49.
    return cell.x >= -kHalfMap && cell.x < kHalfMap && cell.y >= -kHalfMap && cell.y < kHalfMap;
}

size_t IndexOf(Vector2Int cell) {
    // Row by row from the lowest corner, and valid only for cells on the map. With a side of 100,
    // cell (0, 0) has index 50 * 100 + 50 = 5050.
    return static_cast<size_t>(cell.y + kHalfMap) * kMapSide + static_cast<size_t>(cell.x + kHalfMap);
}

}  // namespace

Footprint FootprintOf(const Building& building) {
    return {building.Position, {building.GetRelativeSizeX(), building.GetRelativeSizeY()}};
}

LandGrid::LandGrid(const PlayerState& player, const MapPlacement* ignored) {
    for (const auto& segment : player.Segments) {
        // A segment's position names its middle: with a side of 20, segment 1 covers cells 10 to
        // 29. Land has to come before the placements, or it would free their cells again.
        Set({segment->Position * kSegmentSide - kSegmentSide / 2, Vector2Int(kSegmentSide)}, true);
    }
    for (const auto& placement : player.Placements) {
        if (placement.get() != ignored) Block(*placement);
    }
}

bool LandGrid::IsFree(const Footprint& footprint) const {
    // Tested apart from the loops, which do not run at all for an empty size.
    if (!IsOnMap(footprint.Root)) return false;
    for (int y = 0; y < footprint.Size.y; ++y) {
        for (int x = 0; x < footprint.Size.x; ++x) {
            const Vector2Int cell = footprint.Root + Vector2Int(x, y);
            if (!IsOnMap(cell) || !free_[IndexOf(cell)]) return false;
        }
    }
    return true;
}

std::optional<Vector2Int> LandGrid::FindFreeSpot(const Footprint& wish) const {
    // Searches square rings outwards, so the first hit is among the nearest, counted by the larger
    // of the two offsets. Two cells on the map are never a full map side apart, so from a wish on
    // the map every root is reached.
    for (int distance = 0; distance < kMapSide; ++distance) {
        for (int along = -distance; along <= distance; ++along) {
            for (const Vector2Int offset : {Vector2Int(along, distance), Vector2Int(along, -distance),
                                            Vector2Int(distance, along), Vector2Int(-distance, along)}) {
                if (IsFree({wish.Root + offset, wish.Size})) return wish.Root + offset;
            }
        }
    }
    return std::nullopt;
}

void LandGrid::Set(const Footprint& footprint, bool free) {
    for (int y = 0; y < footprint.Size.y; ++y) {
        for (int x = 0; x < footprint.Size.x; ++x) {
            const Vector2Int cell = footprint.Root + Vector2Int(x, y);
            // Cells beyond the edge are skipped, so a lake may reach past it.
            if (IsOnMap(cell)) free_[IndexOf(cell)] = free;
        }
    }
}

void LandGrid::BlockDisc(Vector2Int centre, int radius) {
    for (int y = -radius; y < radius; ++y) {
        for (int x = -radius; x < radius; ++x) {
            // Measures from the middle of each cell. At radius 2 the corner cell (-2, -2) is about
            // 2.12 away and stays as it was, while (-2, -1) is about 1.58 away and is blocked.
            if (std::hypot(x + 0.5, y + 0.5) <= radius) Set({centre + Vector2Int(x, y), {1, 1}}, false);
        }
    }
}

// A kind of placement that matches none of these casts blocks nothing, so a new kind that takes up
// room needs a branch here.
void LandGrid::Block(const MapPlacement& placement) {
    if (const auto* building = dynamic_cast<const Building*>(&placement)) {
        Set(FootprintOf(*building), false);
    } else if (const auto* quest = dynamic_cast<const QuestPlacement*>(&placement)) {
        Set({quest->Position, {quest->XSize, quest->YSize}}, false);
    } else if (const auto* lake = dynamic_cast<const Lake*>(&placement)) {
        BlockDisc(lake->Position, lake->Radius);
    } else if (const auto* mountain = dynamic_cast<const Mountain*>(&placement)) {
        BlockDisc(mountain->Position, mountain->Radius);
    }
}

}  // namespace tavo::server
