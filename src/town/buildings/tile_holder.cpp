#include "town/buildings/tile_holder.h"

#include <fmt/format.h>

namespace tavo {

TileHolder::TileHolder(Vector2Int size, const Templates& templates, Vector2 spacing)
    : ParentObject(SceneObject::Create(fmt::format("tiles{}x{}", size.x, size.y))), size_(size) {
    for (size_t color = 0; color < templates.size(); ++color) {
        if (!templates[color]) continue;
        for (int column = 0; column < size.x; ++column) {
            for (int row = 0; row < size.y; ++row) {
                const Vector2 place = (Vector2(column, row) + 0.5f - Vector2(size) * 0.5f) * spacing;
                tiles_[color].emplace_back(templates[color].Instantiate(ParentObject.Get(), [&](SceneObject& tile) {
                    tile.SetLocalPosition({place.x, 0, place.y});
                    tile.SetActive(false);
                }));
            }
        }
    }
}

SceneObject* TileHolder::Tile(TileColor color, int column, int row) const {
    const auto& tiles = tiles_[static_cast<size_t>(color)];
    const size_t index = static_cast<size_t>(column) * size_.y + row;
    return index < tiles.size() ? tiles[index].Get() : nullptr;
}

void TileHolder::Show(TileColor color, int column, int row, bool show) const {
    if (SceneObject* tile = Tile(color, column, row)) tile->SetActive(show);
}

void TileHolder::ShowAll(TileColor color, bool show) const {
    for (const Ref<SceneObject>& tile : tiles_[static_cast<size_t>(color)]) {
        if (tile) tile->SetActive(show);
    }
}

void TileHolder::MoveTo(Vector3 centre) const {
    if (ParentObject) ParentObject->SetPosition(centre);
}

}  // namespace tavo
