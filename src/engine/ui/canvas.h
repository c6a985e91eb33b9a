#pragma once

#include "engine/ui/widget.h"

namespace tavo::ui {

/// Shows the widgets below it over the world, later siblings on top, and lets them be touched; disabled, it does
/// neither.
///
/// A canvas with none above it is a root: it covers the screen, its local scale is the screen's pixels per dp, and the
/// objects above it do not move it. So a fighter or a building can carry one, and put a child at a camera's screen
/// point. A canvas within another keeps its place but is drawn at its own sort order, free of the masks above it.
class Canvas : public Widget {
public:
    /// The nearest canvas at or above `object`, and the outermost one.
    static Canvas* Above(const SceneObject& object);
    static Canvas* RootAbove(const SceneObject& object);

    /// Higher orders are drawn later and touched first. A nested canvas's order is added to the outer one's.
    int SortOrder() const { return sortOrder_; }
    Canvas& SetSortOrder(int order);

    /// The canvas that this one lies within, if any.
    Canvas* Outer() const;
    bool IsRoot() const { return !Outer(); }

    /// Brings a root in line with the screen. The toolkit does this when it is shown and when the screen changes.
    void FitToScreen();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    int sortOrder_ = 0;
};

}  // namespace tavo::ui
