#pragma once

#include <optional>

#include "engine/ui/layout/layout_part.h"

namespace tavo::ui {

/// Overrides what its object asks of the layout group it is in. Sizes are in dp; none leaves a value as measured.
class LayoutItem : public LayoutPart {
public:
    LayoutItem& SetMin(Axis axis, std::optional<float> size);
    LayoutItem& SetPreferred(Axis axis, std::optional<float> size);
    /// The weight of its share of the room left over. Across a row or a column, any weight makes it fill the group.
    LayoutItem& SetFlexible(Axis axis, std::optional<float> weight);
    /// Along a row or a column only its minimum counts beside its share, so equal weights give equal sizes.
    LayoutItem& SetOnlyShares(bool onlyShares);

    /// The group leaves an ignored object where its anchors put it.
    bool IsIgnored() const { return ignored_; }
    LayoutItem& SetIgnored(bool ignored);

    Extent Override(Axis axis, Extent measured) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkGroupDirty() const;

    std::optional<float> min_[2];
    std::optional<float> preferred_[2];
    std::optional<float> flexible_[2];
    bool onlyShares_ = false;
    bool ignored_ = false;
};

}  // namespace tavo::ui
