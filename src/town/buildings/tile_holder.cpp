/*
 * Lays three hidden grids of tiles, one per colour, under a common parent, and shows, hides or
 * moves them afterwards. The constructor does all the instantiating; later calls only toggle tiles
 * or shift the parent, which carries every tile along.
 */
#include "town/buildings/tile_holder.h"

#include <fmt/format.h>

namespace tavo {

TileHolder::TileHolder(Vector2Int size, const Templates& templates, Vector2 spacing)
    : ParentObject(SceneObject::Create(fmt::format("tiles{}x{}", size.x, size.y))), size_(size) {
    const auto& [green, red, blue] = templates;
    GreenTiles = Lay(green, spacing);
    RedTiles = Lay(red, spacing);
    BlueTiles = Lay(blue, spacing);
}

TileHolder::Tiles TileHolder::Lay(const ObjectTemplate& tile, Vector2 spacing) const {
    Tiles tiles;
    if (!tile) return tiles;
    for (int column = 0; column < size_.x; ++column) {
        for (int row = 0; row < size_.y; ++row) {
            // Centres the grid on the parent: three columns at spacing 1 lie at -1, 0 and 1, two
            // at -0.5 and 0.5.
            const Vector2 place = (Vector2(column, row) + 0.5f - Vector2(size_) * 0.5f) * spacing;
            tiles.emplace_back(tile.Instantiate(ParentObject.Get(), [&](SceneObject& object) {
                object.SetLocalPosition({place.x, 0, place.y});
                object.SetActive(false);
            }));
        }
    }
    return tiles;
}

const TileHolder::Tiles& TileHolder::Of(TileColor color) const {
    if (color == TileColor::Green) return GreenTiles;
    return color == TileColor::Red ? RedTiles : BlueTiles;
}

SceneObject* TileHolder::Tile(TileColor color, int column, int row) const {
    const auto& tiles = Of(color);
    // Matches the order in which Lay fills the list: in a 2 by 3 footprint, column 1, row 2 is 1 *
    // 3 + 2 = 5, the last tile. A colour without a template has an empty list, so the bound check
    // gives null.
    const size_t index = static_cast<size_t>(column) * size_.y + row;
    return index < tiles.size() ? tiles[index].Get() : nullptr;
}

void TileHolder::Show(TileColor color, int column, int row, bool show) const {
    if (SceneObject* tile = Tile(color, column, row)) tile->SetActive(show);
}

void TileHolder::ShowAll(TileColor color, bool show) const {
    for (const Ref<SceneObject>& tile : Of(color)) {
        if (tile) tile->SetActive(show);
    }
}

void TileHolder::MoveTo(Vector3 centre) const {
    if (ParentObject) ParentObject->SetPosition(centre);
}

}  // namespace tavo
