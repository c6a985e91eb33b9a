#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/json/data_node.h"
#include "engine/render/sprite.h"

namespace tavo::ui {

/// What the interface takes any sprite's natural size and borders to be measured in.
inline constexpr float kSpritePixelsPerDp = 4;

/// The drawing assets/sprites/<name>.svg, such as "icons/coins"; throws AssetError when it is missing or malformed.
/// Its `width` and `height` are dp, and so is `data-border="left bottom right top"`, which makes it nine-slice. It is
/// rasterised when first shown, at the size it is shown.
SpritePtr FindSprite(std::string_view name);

bool HasSprite(std::string_view name);

/// The sprites of assets/sprites/ that have been asked for. Reached through EngineState.
class SpriteLibrary {
public:
    SpritePtr Find(std::string_view name);

    /// For a sprite tag: assets/sprites/inline.json maps "sheet/entry" or "sheet" to a sprite's name, and a sheet that
    /// it does not list is taken for such a name. Null when there is no such sprite.
    SpritePtr FindInline(const std::string& sheet, const std::string& entry);

    /// The SVG document behind `sprite`; null for one that did not come from here.
    const std::string* DrawingOf(const Sprite& sprite) const;

private:
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::unordered_map<const Sprite*, std::string> drawings_;
    std::optional<DataNode> inlineNames_;
};

}  // namespace tavo::ui
