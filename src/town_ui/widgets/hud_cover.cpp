#include "town_ui/widgets/hud_cover.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/layout/screen_boxes.h"

namespace tavo {
namespace {

struct OpenCovers {
    std::vector<Ref<HudCover>> Covers;
};

/// The box of each picture and text that `control` draws, captions and badges that hang out of it included.
std::vector<Rect> DrawnParts(const SceneObject& control) {
    std::vector<Rect> parts;
    for (const ui::Graphic* graphic : control.GetAllInChildren<ui::Graphic>()) {
        if (const Rect place = graphic->Area().ScreenRect(); !place.IsEmpty()) parts.push_back(place);
    }
    return parts;
}

/// Whether the dialogs lie over some of what the control draws but not over all of it. A part that only several of
/// them cover together counts as cut: hiding it then changes nothing that is seen.
bool CutBy(std::span<const Rect> dialogs, std::span<const Rect> parts) {
    const auto covered = [&](const Rect& part) {
        return std::ranges::any_of(dialogs, [&](const Rect& dialog) { return ui::Inside(part, dialog); });
    };
    const auto touched = [&](const Rect& part) {
        return std::ranges::any_of(dialogs, [&](const Rect& dialog) { return ui::Meet(dialog, part); });
    };
    return std::ranges::any_of(parts, touched) && !std::ranges::all_of(parts, covered);
}

void GiveWay(SceneObject& control, std::span<const Rect> dialogs) {
    auto& group = control.GetOrAdd<ui::FadeGroup>();
    // A hidden control draws nothing, so its parts are measured with the fade undone.
    const bool cut = CutBy(dialogs, DrawnParts(control));
    group.Alpha = cut ? 0 : 1;
    group.BlocksTouches = !cut;
    group.Interactable = !cut;
}

}  // namespace

void HudCover::OnEnable() {
    EngineState<OpenCovers>().Covers.emplace_back(*this);
}

void HudCover::OnDisable() {
    std::erase_if(EngineState<OpenCovers>().Covers,
                  [this](const Ref<HudCover>& cover) { return !cover || cover == this; });
}

std::vector<Rect> HudCover::OpenDialogs() {
    std::vector<Rect> dialogs;
    for (const Ref<HudCover>& cover : EngineState<OpenCovers>().Covers) {
        if (!cover || !cover->Dialog) continue;
        dialogs.push_back(cover->Dialog->ScreenRect());
        for (SceneObject* part : cover->Dialog->Object().Children()) {
            if (part->IsActive()) dialogs.push_back(ui::Rectangle::Of(*part).ScreenRect());
        }
    }
    return dialogs;
}

void GivesWayToPanels::OnAfterFrame() {
    const std::vector<Rect> dialogs = HudCover::OpenDialogs();
    for (SceneObject* control : Object().Children()) {
        if (!control->IsActive()) continue;
        // The stores and the hourglass stand apart.
        if (control->Name() == "Resources") {
            for (SceneObject* store : control->Children()) GiveWay(*store, dialogs);
        } else {
            GiveWay(*control, dialogs);
        }
    }
}

}  // namespace tavo
