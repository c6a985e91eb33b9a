#pragma once

#include <vector>

#include "engine/ui/layout/rectangle.h"

namespace tavo::ui {

/// The layout that is still to be done; used through layout.h. Reached through EngineState.
class LayoutQueue : public Referable {
public:
    LayoutQueue();

    void Add(Rectangle& area);

    /// Fires the rectangle's Resized. During a layout that waits until the end, so that listeners see settled sizes.
    void NoteResized(Rectangle& area);

    void Flush();

    /// Lays out everything that is switched on at and below `object`.
    void LayOut(SceneObject& object);

private:
    /// Empties the queue and gives the outermost objects whose layout it touches.
    std::vector<SceneObject*> TakeRoots();

    std::vector<Ref<Rectangle>> pending_;
    std::vector<Ref<Rectangle>> resized_;
    bool arranging_ = false;
};

}  // namespace tavo::ui
