#include "town_ui/widgets/hud_cover.h"

#include <algorithm>

#include "engine/platform/screen.h"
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

/// A hidden control draws nothing, so its parts are measured with the fade undone.
bool IsCut(const SceneObject& control, std::span<const Rect> dialogs) {
    return !dialogs.empty() && CutBy(dialogs, DrawnParts(control));
}

}  // namespace

void HudCover::OnEnable() {
    EngineState<OpenCovers>().Covers.emplace_back(*this);
}

void HudCover::OnDisable() {
    std::erase_if(EngineState<OpenCovers>().Covers,
                  [this](const Ref<HudCover>& cover) { return !cover || cover == this; });
}

bool HudCover::AnyOpen() {
    return !EngineState<OpenCovers>().Covers.empty();
}

void HudCover::OpenDialogs(std::vector<Rect>& dialogs) {
    dialogs.clear();
    for (const Ref<HudCover>& cover : EngineState<OpenCovers>().Covers) {
        if (!cover || !cover->Dialog) continue;
        dialogs.push_back(cover->Dialog->ScreenRect());
        for (SceneObject* part : cover->Dialog->Object().Children()) {
            if (part->IsActive()) dialogs.push_back(ui::Rectangle::Of(*part).ScreenRect());
        }
    }
}

template <class Visit>
void GivesWayToPanels::ForEachControl(const Visit& visit) const {
    for (SceneObject* control : Object().Children()) {
        // The stores and the hourglass stand apart.
        if (control->Name() == "Resources") {
            for (SceneObject* store : control->Children()) visit(*store);
        } else {
            visit(*control);
        }
    }
}

bool GivesWayToPanels::Changed() {
    const Vector2 screen = Screen::Size();
    // With no cover open, every control was shown by the last judgement and stays so wherever it goes.
    if (judged_ && dialogs_.empty() && !HudCover::AnyOpen() && screen == screen_) return false;
    HudCover::OpenDialogs(seenDialogs_);
    seenControls_.clear();
    ForEachControl([this](SceneObject& control) {
        seenControls_.push_back(control.IsActive() ? ui::Rectangle::Of(control).ScreenRect() : Rect{});
    });
    if (judged_ && screen == screen_ && seenDialogs_ == dialogs_ && seenControls_ == controls_) return false;
    // Swapped rather than copied, so that both keep their room.
    std::swap(dialogs_, seenDialogs_);
    std::swap(controls_, seenControls_);
    screen_ = screen;
    judged_ = true;
    return true;
}

void GivesWayToPanels::Judge() {
    ForEachControl([this](SceneObject& control) {
        // A control that is hidden now is judged when it shows, unless no cover is left to hide it.
        if (control.IsActive() || dialogs_.empty()) control.GetOrAdd<ui::Veil>().SetEnabled(IsCut(control, dialogs_));
    });
}

void GivesWayToPanels::OnAfterFrame() {
    if (Changed()) Judge();
}

}  // namespace tavo
