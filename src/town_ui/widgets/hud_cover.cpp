#include "town_ui/widgets/hud_cover.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/fade_group.h"

namespace tavo {
namespace {

struct OpenCovers {
    int Count = 0;
};

}  // namespace

void HudCover::OnEnable() {
    ++EngineState<OpenCovers>().Count;
}

void HudCover::OnDisable() {
    --EngineState<OpenCovers>().Count;
}

bool HudCover::AnyOpen() {
    return EngineState<OpenCovers>().Count > 0;
}

void GivesWayToPanels::OnAfterFrame() {
    auto& group = Object().GetOrAdd<ui::FadeGroup>();
    const bool shown = !HudCover::AnyOpen();
    group.Alpha = shown ? 1 : 0;
    group.BlocksTouches = shown;
}

}  // namespace tavo
