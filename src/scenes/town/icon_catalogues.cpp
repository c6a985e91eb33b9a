/*
 * Fills two icon tables from the sprite library, one by probing numbered names and one from a
 * fixed list, with the same question mark as fallback for both.
 */
#include "scenes/town/icon_catalogues.h"

#include "engine/ui/sprites/sprite_library.h"

namespace tavo {
namespace {

constexpr std::string_view kUnknownItemIcon = "icons/question";

}  // namespace

CraftablesDataHolder CraftableIcons() {
    CraftablesDataHolder icons{.FallbackIcon = ui::FindSprite(kUnknownItemIcon)};
    // Stops at the first missing number: with drawings 1, 2 and 4, only 1 and 2 are listed.
    for (int id = 1;; ++id) {
        const std::string name = fmt::format("craftables/{}", id);
        if (!ui::HasSprite(name)) return icons;
        icons.Craftables.push_back({ui::FindSprite(name), id, name});
    }
}

CraftablesDataHolder ResourceIcons() {
    CraftablesDataHolder icons{.FallbackIcon = ui::FindSprite(kUnknownItemIcon)};
    for (const char* name : {"icons/wood", "icons/stone", "icons/ore"}) {
        // The id is the list's size before the push, so wood gets 0, stone 1 and ore 2, and
        // reordering the names renumbers them.
        icons.Craftables.push_back({ui::FindSprite(name), static_cast<int>(icons.Craftables.size()), name});
    }
    return icons;
}

}  // namespace tavo
