#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/widget.h"

namespace tavo::ui {

/// Base of the widgets that have a say in layout, which is redone as they come and go.
class LayoutPart : public Widget {
public:
    void OnEnable() override { MarkLayoutDirty(Area()); }
    void OnDisable() override { MarkLayoutDirty(Area()); }

protected:
    /// Sets a field that the layout depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty(Area());
    }
};

}  // namespace tavo::ui
