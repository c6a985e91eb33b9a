/*
 * Draws a repeatable tree layout: a hash of the user id seeds one random stream that runs through
 * the segments in turn. The same seed, segment order and number of tries give the same draws.
 */
#include "town/trees/tree_layout.h"

#include "core/grid/availability.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "town/buildings/footprint.h"

namespace tavo {

uint32_t TreeSeedOf(std::string_view userId) {
    constexpr uint32_t kFnvOffset = 2166136261u;
    constexpr uint32_t kFnvPrime = 16777619u;
    uint32_t hash = kFnvOffset;
    // This is 32-bit FNV-1a. The cast keeps bytes above 127 from being sign-extended where char is
    // signed, which would change the hash.
    for (const char letter : userId) hash = (hash ^ static_cast<uint8_t>(letter)) * kFnvPrime;
    return hash;
}

std::vector<KeshServer::Tree> DrawTrees(uint32_t seed, const KeshServer::List<KeshServer::MapSegment>& segments,
                                        int triesPerSegment, const KeshServer::CellGrid& grid) {
    using KeshServer::kSegmentSize;
    Random random(seed);
    const auto drawCell = [&random](int64_t segment) {
        return ToInt32(segment * kSegmentSize + random.Range(-kSegmentSize / 2, kSegmentSize / 2));
    };

    std::vector<KeshServer::Tree> trees;
    for (const auto& segment : segments) {
        for (int attempt = 0; attempt < triesPerSegment; ++attempt) {
            // Kind, cell and orientation are drawn before the cell is tested, so an occupied cell
            // costs its own tree but does not shift the later ones.
            KeshServer::Tree tree(random.Range(0, kTreeKinds));
            tree.Position.x = drawCell(segment->Position.x);
            tree.Position.y = drawCell(segment->Position.y);
            tree.Orientation = static_cast<KeshServer::PlacementOrientation>(random.Range(0, kOrientationCount));
            if (KeshServer::Utilities::CanBePlacedSingle(tree.Position, grid)) trees.push_back(tree);
        }
    }
    return trees;
}

}  // namespace tavo
