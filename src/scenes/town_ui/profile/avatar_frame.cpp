#include "scenes/town_ui/profile/avatar_frame.h"

namespace tavo {

using namespace kit;

Node AvatarFrame(std::string name, std::string window) {
    const Node picture =
        Art("AvatarImage", "profile").With<ui::Image>([](ui::Image& image) { image.Fit = ui::ImageFit::Cover; });
    return Art(std::move(name), "skin/slot")
        .Add({Group(std::move(window), {picture}).Fill(4), Art("Frame", "skin/portrait_frame")});
}

}  // namespace tavo
