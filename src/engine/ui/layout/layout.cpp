/*
 * Answers how much room an object wants and passes layout work to the engine's queue. A size of
 * the object's own, from a fitter or asked for directly, replaces measuring its content, and a
 * LayoutItem has the last word on either.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/layout/layout_queue.h"

namespace tavo::ui {
namespace {

std::optional<float> OwnSize(const Rectangle& area, Axis axis) {
    if (const auto* fitter = GetEnabled<ContentFitter>(area.Object())) {
        if (const std::optional<float> fitted = fitter->FittedSize(axis)) return fitted;
    }
    const float asked = area.AskedSize()[IndexOf(axis)];
    // An asked size of 0 or less counts as none, which leaves the content to decide.
    return asked > 0 ? std::optional(asked) : std::nullopt;
}

}  // namespace

Extent MeasureContent(Rectangle& area, Axis axis) {
    // An enabled group answers alone; other measurable components on the object are then ignored.
    if (auto* group = GetEnabled<LayoutGroup>(area.Object())) return group->Measure(axis);
    Extent largest;
    for (const auto& component : area.Object().Components()) {
        auto* content = component->IsEnabled() ? component->Cast<Measurable>() : nullptr;
        if (!content) continue;
        const Extent extent = content->Measure(axis);
        // Minimum and preferred size are maximised separately, so they may come from different
        // components.
        largest.Min = std::max(largest.Min, extent.Min);
        largest.Preferred = std::max(largest.Preferred, extent.Preferred);
    }
    return largest;
}

Extent MeasureInGroup(Rectangle& area, Axis axis) {
    const std::optional<float> own = OwnSize(area, axis);
    const Extent extent = own ? Extent{.Min = *own, .Preferred = *own, .IsOwn = true} : MeasureContent(area, axis);
    const auto* item = GetEnabled<LayoutItem>(area.Object());
    return item ? item->Override(axis, extent) : extent;
}

void MarkLayoutDirty(Rectangle& area) {
    EngineState<LayoutQueue>().Add(area);
}

void FlushLayout() {
    EngineState<LayoutQueue>().Flush();
}

void ForceLayout(SceneObject& object) {
    if (Canvas* root = Canvas::RootAbove(object); root && !root->IsRunning()) root->FitToScreen();
    // Pending work goes first, since the sizes around the object may depend on it. The second
    // flush picks up whatever was marked while laying out.
    FlushLayout();
    EngineState<LayoutQueue>().LayOut(LayoutGroup::OutermostPlacing(object));
    FlushLayout();
}

}  // namespace tavo::ui
