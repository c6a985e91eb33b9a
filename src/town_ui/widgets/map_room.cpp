/*
 * Works out, in screen pixels, where widgets on the map may stand: MapRoom gives the outer bounds
 * and HudControls the boxes to avoid within them. Both read the current layout from UiManager, and
 * both turn their dp sizes into pixels before use.
 */
#include "town_ui/widgets/map_room.h"

#include <optional>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/draw/graphic.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

constexpr float kRoomAroundDp = 4;

struct HudBoxes {
    std::vector<Rect> Boxes;
};

void AddShown(const SceneObject& control, std::vector<Rect>& boxes) {
    if (!control.IsActive()) return;
    // Stays unset until a graphic with a visible area is found, so a control that draws nothing
    // adds no box.
    std::optional<Rect> box;
    control.ForEachInChildren<ui::Graphic>([&box](const ui::Graphic& graphic) {
        const Rect place = graphic.Area().ScreenRect();
        if (!place.IsEmpty()) box = box ? box->Union(place) : place;
    });
    // Shrinking by a negative inset grows the box: at 2 pixels per dp, by 8 pixels on each side.
    if (box) boxes.push_back(ui::Insets::All(-kRoomAroundDp * Screen::PixelsPerDp()).Shrink(*box));
}

}  // namespace

Rect MapRoom() {
    constexpr float kMarginDp = 6;
    const UiManager& manager = *UiManager::Instance();
    Rect map = manager.TargetCamera ? manager.TargetCamera->PixelViewport() : Rect{Vector2(0), Screen::Size()};
    // Only in landscape do the counters take height from the map. At 2 pixels per dp, counters 40
    // high lower its top edge by 80 pixels.
    if (manager.IsLandscape) map.Max.y -= manager.Widgets().Counters->Height() * Screen::PixelsPerDp();
    return ui::Insets::All(kMarginDp * Screen::PixelsPerDp()).Shrink(map);
}

std::span<const Rect> HudControls() {
    std::vector<Rect>& boxes = EngineState<HudBoxes>().Boxes;
    boxes.clear();
    // May be null, in which case the caller gets an empty span.
    const UiManager* manager = UiManager::Existing();
    if (!manager || !manager->Widgets().TopButtonHolder) return boxes;
    const SceneObject& holder = manager->Widgets().TopButtonHolder->Object();
    if (!holder.IsActive()) return boxes;
    for (const SceneObject* control : holder.Children()) {
        // The stores and the hourglass stand apart, with the map between them.
        if (control->Name() == "Resources") {
            for (const SceneObject* store : control->Children()) AddShown(*store, boxes);
        } else {
            AddShown(*control, boxes);
        }
    }
    if (manager->Widgets().Counters) AddShown(manager->Widgets().Counters->Object(), boxes);
    return boxes;
}

}  // namespace tavo
