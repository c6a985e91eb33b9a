/*
 * Replaces parts of a measured extent with values set by hand, axis by axis, and marks the parent
 * for layout when the object starts or stops counting there.
 */
#include "engine/ui/layout/layout_item.h"

#include <algorithm>

namespace tavo::ui {

LayoutItem& LayoutItem::SetMin(Axis axis, std::optional<float> size) {
    Change(min_[IndexOf(axis)], size);
    return *this;
}

LayoutItem& LayoutItem::SetPreferred(Axis axis, std::optional<float> size) {
    Change(preferred_[IndexOf(axis)], size);
    return *this;
}

LayoutItem& LayoutItem::SetFlexible(Axis axis, std::optional<float> weight) {
    Change(flexible_[IndexOf(axis)], weight);
    return *this;
}

LayoutItem& LayoutItem::SetOnlyShares(bool onlyShares) {
    Change(onlyShares_, onlyShares);
    return *this;
}

LayoutItem& LayoutItem::SetIgnored(bool ignored) {
    // An ignored object no longer counts as placed by its group, so the mark that Change makes
    // would not reach the siblings; the parent is marked too.
    Change(ignored_, ignored);
    MarkGroupDirty();
    return *this;
}

Extent LayoutItem::Override(Axis axis, Extent measured) const {
    const int index = IndexOf(axis);
    const float preferred = preferred_[index].value_or(measured.Preferred);
    // A measured minimum gives way to a smaller preferred size, 80 to 50, whereas a set minimum of
    // 60 lifts a preferred 50 to 60.
    const float min = min_[index].value_or(std::min(measured.Min, preferred));
    return {.Min = min,
            .Preferred = std::max(min, preferred),
            .Flexible = flexible_[index].value_or(measured.Flexible),
            .IsOwn = measured.IsOwn || preferred_[index].has_value(),
            .OnlyShares = onlyShares_};
}

void LayoutItem::OnEnable() {
    MarkGroupDirty();
}

void LayoutItem::OnDisable() {
    MarkGroupDirty();
}

void LayoutItem::MarkGroupDirty() const {
    if (Rectangle* parent = Area().Parent()) MarkLayoutDirty(*parent);
}

}  // namespace tavo::ui
