#pragma once

#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/rectangle.h"

// Layout runs at the end of a frame, for what has changed: widths first, then heights, which may depend on them.
namespace tavo::ui {

/// The room that a widget asks for along one axis, in dp.
struct Extent {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;       ///< Its share of what is left over.
    bool IsOwn = false;       ///< It was given this size; its content has no say.
    bool OnlyShares = false;  ///< Along a line it gets its share alone, or its minimum if that is more.
};

/// A component whose content has a size of its own.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual Extent Measure(Axis axis) = 0;
};

/// What the object's text or layout group asks for.
Extent MeasureContent(Rectangle& area, Axis axis);

/// What `area` asks of the group it is in: by its LayoutItem, else its asked size, else its content.
Extent MeasureInGroup(Rectangle& area, Axis axis);

/// Has the layout that `area` takes part in redone before the next drawing.
void MarkLayoutDirty(Rectangle& area);

/// Does all pending layout now.
void FlushLayout();

/// Lays out everything at and below `object` now, even while it is hidden, so that its sizes can be read.
void ForceLayout(SceneObject& object);

}  // namespace tavo::ui
