/*
 * Draws a user's trees from a seed made of the name and checks that the grid takes trees away
 * without disturbing the rest. Layouts are compared as ordered lists of position, kind and
 * orientation, so even a change in order would fail.
 */
#include "town/trees/tree_layout.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "core/grid/availability.h"

namespace tavo {
namespace {

using KeshServer::CellState;
using KeshServer::MapSegment;

TEST(TreeLayout, BlockingCellsTakesTheirTreesAwayAndMovesNoOthers) {
    const KeshServer::List<MapSegment> segments{std::make_shared<MapSegment>(Vector2Int(1, -2)),
                                                std::make_shared<MapSegment>(Vector2Int(INT_MAX, 0))};
    KeshServer::CellGrid grid;
    // Only this segment's cells are free; the one at INT_MAX adds no trees and must do no harm.
    grid.Fill(KeshServer::Utilities::SegmentArea({1, -2}), CellState::Free);
    const auto layout = [&](std::string_view user) {
        std::vector<std::array<int, 4>> trees;
        for (const KeshServer::Tree& tree : DrawTrees(TreeSeedOf(user), segments, 200, grid)) {
            trees.push_back({tree.Position.x, tree.Position.y, tree.TreeId, static_cast<int>(tree.Orientation)});
        }
        return trees;
    };

    auto expected = layout("ada");
    EXPECT_EQ(expected.size(), 200u);
    EXPECT_NE(layout("bob"), expected);
    std::set<int> kinds;
    for (const auto& tree : expected) kinds.insert(tree[2]);
    EXPECT_EQ(kinds, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    grid.Fill({10, -50, 20, -30}, CellState::Occupied);
    // The blocked strip is x 10 to 19, so exactly the trees below 20 go. A dropped tree must not
    // shift the draws after it.
    EXPECT_GT(std::erase_if(expected, [](const auto& tree) { return tree[0] < 20; }), 0u);
    EXPECT_EQ(layout("ada"), expected);
}

}  // namespace
}  // namespace tavo
