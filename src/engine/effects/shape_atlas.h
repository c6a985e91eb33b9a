#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace tavo {

/// The SVG files of assets/effects/shapes/ in one premultiplied texture, which is painted when it is first drawn.
/// Reached through EngineState.
class ShapeAtlas {
public:
    ShapeAtlas();

    /// The cell of the shape whose file is `name`.svg.
    std::optional<int> Find(std::string_view name) const;
    Rect Uv(int cell) const;
    const TexturePtr& Sheet() const { return sheet_; }

private:
    std::vector<std::string> names_;
    int columns_ = 1;
    TexturePtr sheet_;
};

}  // namespace tavo
