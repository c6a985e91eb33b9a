#include "town_ui/widgets/hud_cover.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/layout/rectangle.h"

namespace tavo {
namespace {

struct OpenCovers {
    std::vector<Ref<HudCover>> Covers;
};

/// The box around what `control` draws, captions and badges that hang out of it included.
Rect DrawnBox(const SceneObject& control) {
    Rect box;
    for (const ui::Graphic* graphic : control.GetAllInChildren<ui::Graphic>()) {
        const Rect place = graphic->Area().ScreenRect();
        if (!place.IsEmpty()) box = box.IsEmpty() ? place : box.Union(place);
    }
    return box;
}

bool CoversInPart(const Rect& cover, const Rect& control) {
    constexpr float kSlack = 0.5f;
    const Rect both = cover.Intersection(control);
    if (both.Width() <= kSlack || both.Height() <= kSlack) return false;
    return glm::any(glm::greaterThan(cover.Min, control.Min + kSlack)) ||
           glm::any(glm::lessThan(cover.Max, control.Max - kSlack));
}

void GiveWay(SceneObject& control, std::span<const Rect> dialogs) {
    auto& group = control.GetOrAdd<ui::FadeGroup>();
    // A hidden control draws nothing, so its box is measured with the fade undone.
    const Rect box = DrawnBox(control);
    const bool cut = std::ranges::any_of(dialogs, [&](const Rect& dialog) { return CoversInPart(dialog, box); });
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
        // The ribbon and the close button stand out of the frame.
        Rect box = cover->Dialog->ScreenRect();
        for (SceneObject* part : cover->Dialog->Object().Children()) {
            if (part->IsActive()) box = box.Union(ui::Rectangle::Of(*part).ScreenRect());
        }
        dialogs.push_back(box);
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
