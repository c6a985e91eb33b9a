#include "scenes/arena/lobby/item_widgets.h"

#include "arena/hub/gear/arena_item_icon.h"
#include "scenes/arena/hero/wardrobe.h"
#include "scenes/kit/kit.h"

namespace tavo {

using namespace kit;

Node ItemIcon(std::string name, float size, std::string placeholder) {
    return Owned<ArenaItemIcon>(std::move(name), [=](ArenaItemIcon& icon) {
        icon.ItemsAssets = HeroCatalogues();
        const auto frame = [](std::string frameName, std::string sprite) {
            return Icon(std::move(frameName), std::move(sprite)).Fill().Hidden();
        };
        return Art("", "skin/slot")
            .Size(size)
            .Add({
                frame("MagicRarity", "gear/frame_rare").Bind(icon.MagicRarity),
                frame("RareRarity", "gear/frame_mythic").Bind(icon.RareRarity),
                frame("MythicRarity", "gear/frame_legendary").Bind(icon.MythicRarity),
                Icon("PlaceHolder", placeholder).Fill(Vector2(0.16f), Vector2(0.84f)).Bind(icon.PlaceHolder),
                Icon("ItemImage").Fill(Vector2(0.08f), Vector2(0.92f)).Hidden().Bind(icon.ItemImage),
            });
    });
}

Node ItemValue(std::string name, std::string icon, std::string title) {
    Nodes parts;
    if (!icon.empty()) parts.push_back(Icon("Icon", std::move(icon), 16));
    if (!title.empty()) parts.push_back(Label("Title", std::move(title), Style::Caption).OneLine());
    parts.push_back(Label(name + "Val", "", Style::Strong).TextSize(13).OneLine());
    return Row(std::move(name), std::move(parts)).Gap(3);
}

}  // namespace tavo
