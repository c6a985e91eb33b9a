/*
 * Sells land to the player, one segment at a time. The number of segments beyond the island's own
 * sets the price, so it needs no counter that could fall out of step. Handle tests the place
 * before it charges, and adds the segment only after that.
 */
#include "server/content/world.h"
#include "server/rules/purse.h"
#include "server/rules/town/land_grid.h"
#include "server/rules/town/town.h"

namespace tavo::server {
namespace {

/// The outermost segment that lies wholly on the map.
constexpr int kLastSegment = (kMapSide - kSegmentSide) / 2 / kSegmentSide;

bool Owns(const Player& player, Vector2Int segment) {
    return FindBy(player.Segments, &MapSegment::Position, segment) != nullptr;
}

}  // namespace

int64_t BoughtSegments(const Player& player) {
    return std::max<int64_t>(std::ssize(player.Segments) - std::ssize(player.World.Island.Segments), 0);
}

int64_t NextSegmentPrice(const Player& player) {
    const Economy& economy = player.World.Economy;
    // With a first price of 100 and a step of 50, the third segment costs 200.
    return economy.FirstLandPrice + BoughtSegments(player) * economy.LandPriceStep;
}

void Handle(Player& player, const BuySegmentRequest& request) {
    const Vector2Int at = request.Position;
    // A position that clamping would change lies outside the range on at least one axis.
    Require(at == glm::clamp(at, -kLastSegment, kLastSegment), "That lies beyond the edge of the map.");
    Require(!Owns(player, at), "That land is yours already.");
    // Only neighbours that share an edge count; a segment that touches at a corner does not.
    const std::array<Vector2Int, 4> sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    Require(std::ranges::any_of(sides, [&](Vector2Int side) { return Owns(player, at + side); }),
            "New land must border your own.");
    Charge(player, {.Coins = NextSegmentPrice(player)});
    player.Segments.push_back(std::make_shared<MapSegment>(at));
    player.Changed |= DataToUpdate::Map;
}

}  // namespace tavo::server
