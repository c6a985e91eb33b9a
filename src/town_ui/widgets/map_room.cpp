#include "town_ui/widgets/map_room.h"

#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "town_ui/ui_manager.h"

namespace tavo {

Rect MapRoom() {
    constexpr float kMarginDp = 6;
    const UiManager& manager = *UiManager::Instance();
    Rect map = manager.TargetCamera ? manager.TargetCamera->PixelViewport() : Rect{Vector2(0), Screen::Size()};
    if (manager.IsLandscape) map.Max.y -= manager.Widgets().Counters->Height() * Screen::PixelsPerDp();
    return ui::Insets::All(kMarginDp * Screen::PixelsPerDp()).Shrink(map);
}

}  // namespace tavo
