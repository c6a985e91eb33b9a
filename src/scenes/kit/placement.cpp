/*
 * Turns the collected size and place values into rectangle and layout settings. A node under a
 * layout group leaves its position to the group, unless it was given anchors; then, as without a
 * group, it is placed by anchors. The parent's group must therefore exist before its children are
 * built.
 */
#include "scenes/kit/placement.h"

#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout_item.h"
#include "scenes/kit/parts.h"

namespace tavo::kit {
namespace {

/// Whether `group` lines its children up along `axis`, in either orientation.
bool RunsAlong(const ui::LayoutGroup& group, ui::Axis axis) {
    // The axis of this layout can change after placing, so a weight has to hold along both.
    if (dynamic_cast<const TurningLayout*>(&group)) return true;
    // Whatever is not a row counts as vertical, grids included.
    return (axis == ui::Axis::Horizontal) == (dynamic_cast<const ui::RowLayout*>(&group) != nullptr);
}

void PlaceInGroup(const Placement& placement, SceneObject& object, const ui::LayoutGroup& group) {
    ui::Rectangle::Of(object)
        .Place(ui::kCentre, {0, 0}, placement.Size)
        .SetPivot(placement.Pivot.value_or(ui::kCentre));
    if (placement.Weight <= 0) return;

    auto& item = object.GetOrAdd<ui::LayoutItem>().SetOnlyShares(true);
    for (const ui::Axis axis : ui::kAxes) {
        if (RunsAlong(group, axis) || placement.FillsAcross) item.SetFlexible(axis, placement.Weight);
    }
}

void PlaceByAnchors(const Placement& placement, SceneObject& object) {
    // Holds 1 for each axis without a size, else 0. A size of (200, 0) gives (0, 1) and default
    // anchors from (0.5, 0) to (0.5, 1): centred across, full height.
    const Vector2 unsized(glm::equal(placement.Size, Vector2(0)));
    const Rect anchors = placement.Anchors.value_or(Rect{ui::kCentre - unsized / 2.0f, ui::kCentre + unsized / 2.0f});
    const Vector2 spans(glm::notEqual(anchors.Min, anchors.Max));
    // The pivot defaults to the anchor where the anchors meet, and to the middle where they span.
    const Vector2 pivot = placement.Pivot.value_or(glm::mix(anchors.Min, ui::kCentre, spans));

    const ui::Insets& margins = placement.Margins;
    // The pivot's offset from its anchor point: margins of 10 left and 30 right with pivot 0.5
    // give 10 - 20 = -10.
    const Vector2 stretchedAt = Vector2(margins.Left, margins.Bottom) - pivot * margins.Total();
    auto& area = ui::Rectangle::Of(object).Stretch(anchors.Min, anchors.Max, margins).SetPivot(pivot);
    for (const ui::Axis axis : ui::kAxes) {
        const int i = ui::IndexOf(axis);
        if (spans[i] > 0) continue;
        area.SetSize(axis, placement.Size[i]);
        if (unsized[i] > 0) object.GetOrAdd<ui::ContentFitter>().Fit(axis);
    }
    // Along a stretched axis the margins decide the position and `Offset` is ignored.
    area.SetAnchoredPosition(glm::mix(placement.Offset, stretchedAt, spans));
}

}  // namespace

void Placement::ApplyTo(SceneObject& object) const {
    const auto* group = object.Parent() ? object.Parent()->Get<ui::LayoutGroup>() : nullptr;
    if (group && !Anchors) {
        PlaceInGroup(*this, object, *group);
        return;
    }
    if (Anchors) object.GetOrAdd<ui::LayoutItem>().SetIgnored(true);
    PlaceByAnchors(*this, object);
}

}  // namespace tavo::kit
