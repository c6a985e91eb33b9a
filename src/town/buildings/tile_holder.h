#pragma once

#include <array>
#include <vector>

#include "engine/scene/object_template.h"

namespace tavo {

enum class TileColor {
    Green = 0,  ///< A free cell.
    Red = 1,    ///< A blocked one.
    Blue = 2,   ///< Under a placed building.
};

/// A tile of each colour on every cell of a footprint, all hidden at first. Buildings of one size share them.
class TileHolder {
public:
    using Templates = std::array<ObjectTemplate, 3>;  ///< By TileColor.

    /// `size` runs along world x and z; `spacing` is the distance between the tiles along each.
    TileHolder(Vector2Int size, const Templates& templates, Vector2 spacing);

    Vector2Int Size() const { return size_; }
    /// Null when the colour has no template.
    SceneObject* Tile(TileColor color, int column, int row) const;

    void Show(TileColor color, int column, int row, bool show) const;
    void ShowAll(TileColor color, bool show) const;
    void MoveTo(Vector3 centre) const;

    Ref<SceneObject> ParentObject;

private:
    using Tiles = std::vector<Ref<SceneObject>>;  ///< Column by column.

    Tiles Lay(const ObjectTemplate& tile, Vector2 spacing) const;
    const Tiles& Of(TileColor color) const;

    Vector2Int size_;
    Tiles GreenTiles;
    Tiles RedTiles;
    Tiles BlueTiles;
};

}  // namespace tavo
