#pragma once

#include <vector>

#include "engine/ui/layout/layout_part.h"

namespace tavo::ui {

/// Places the shown children of its object, in their order. Lengths are in dp.
class LayoutGroup : public LayoutPart, public Measurable {
public:
    const Insets& Padding() const { return padding_; }
    LayoutGroup& SetPadding(Insets padding);

    /// Where the children gather when they do not fill the group; kTopLeft at first.
    Vector2 Alignment() const { return alignment_; }
    LayoutGroup& SetAlignment(Vector2 alignment);

    /// Whether a group on its parent would place `child`.
    static bool TakesPart(const SceneObject& child);
    /// The group that places `object`, if any.
    static LayoutGroup* Placing(const SceneObject& object);
    /// The top of the chain of groups that `object` is placed by; itself when there is none.
    static SceneObject& OutermostPlacing(SceneObject& object);

    /// Places the children along `axis`.
    virtual void Arrange(Axis axis) = 0;

    void OnChildrenChanged() override { MarkLayoutDirty(Area()); }

protected:
    std::vector<Rectangle*> Members() const;
    /// The size within the padding.
    float Room(Axis axis) const;
    /// Where something of `size` starts once aligned, from the left or top edge.
    float AlignedStart(Axis axis, float size) const;

private:
    Insets padding_;
    Vector2 alignment_ = kTopLeft;
};

}  // namespace tavo::ui
