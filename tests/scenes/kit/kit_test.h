#pragma once

#include "engine/ui/layout/layout.h"
#include "scenes/kit/kit.h"
#include "tests/engine/ui/canvas_test.h"
#include "tests/support/player.h"

namespace tavo::test {

class KitTest : public CanvasTest {
protected:
    /// Builds `node` on the canvas and returns its `T`.
    template <class T = ui::Rectangle>
    T& Show(const kit::Node& node) {
        SceneObject& object = node.Build(root);
        Step();
        return *object.Get<T>();
    }

    Player player;
};

}  // namespace tavo::test
