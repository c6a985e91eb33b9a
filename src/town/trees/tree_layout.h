#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/grid/cell_grid.h"
#include "protocol/records/placements.h"

// Where a player's trees grow. The server knows nothing of them, so they must come out the same on every start.
namespace tavo {

inline constexpr int kTreeKinds = 10;

uint32_t TreeSeedOf(std::string_view userId);

/// Those of `triesPerSegment` draws on each segment that fall on a free cell; two may share one.
std::vector<KeshServer::Tree> DrawTrees(uint32_t seed, const KeshServer::List<KeshServer::MapSegment>& segments,
                                        int triesPerSegment, const KeshServer::CellGrid& grid);

}  // namespace tavo
