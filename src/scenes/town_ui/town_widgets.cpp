/*
 * Makes parts that several panels share: a framed avatar, a sideways strip for use within a list,
 * and the look of a bubble over the map with its arrow.
 */
#include "scenes/town_ui/town_widgets.h"

#include "scenes/kit/kit.h"
#include "town_ui/widgets/scroll_rect_nested.h"

namespace tavo {

using namespace kit;

Node AvatarFrame(std::string name, std::string window) {
    const Node picture =
        Art("AvatarImage", "profile").With<ui::Image>([](ui::Image& image) { image.Fit = ui::ImageFit::Cover; });
    return Art(std::move(name), "skin/slot")
        .Add({Group(std::move(window), {picture}).Fill(4), Art("Frame", "skin/portrait_frame")});
}

Node NestedStrip(std::string name, Nodes children) {
    return Owned<ScrollRectNested>(std::move(name), [children = std::move(children)](ScrollRectNested& scroll) {
        // The search for the list starts at the parent, so the strip cannot find itself. It needs
        // a parent when it is built.
        scroll.parentScrollRect = scroll.Object().Parent()->GetInParents<ui::ScrollView>();
        return SideScroller("", children);
    });
}

// The header lies over the top of `body`, whose own padding has to leave kMapBubbleHeader free for
// it.
Node MapBubble(const Node& body, std::string title) {
    const Node name =
        Label("Name", std::move(title), Style::Title).TextSize(17).OneLine().Centred().Fill({10, 2, 10, 0});
    return body.Add({Group("Header", {name}).Height(kMapBubbleHeader).Dock(ui::kTop)})
        .On(Backing::Bubble)
        .With<ui::Image>([](ui::Image& face) { face.SetSprite("skin/info_bubble"); });
}

Node MapBubbleArrow(std::string name) {
    return Art(std::move(name), "skin/info_arrow").Size(18, 24);
}

}  // namespace tavo
