/*
 * Finds what a touch would land on by walking the stage's graphics and keeping the last one that
 * accepts the point.
 */
#include "engine/ui/pointer/hit_test.h"

#include "engine/scene/engine.h"
#include "engine/ui/stage.h"

namespace tavo::ui {
namespace {

struct TopmostFinder : GraphicVisitor {
    explicit TopmostFinder(Vector2 point) : Point(point) {}

    void Visit(Graphic& graphic, const Showing& showing) override {
        if (!graphic.TakesTouches || !showing.BlocksTouches || (showing.Clip && !showing.Clip->Contains(Point))) return;
        // Later visits overwrite earlier ones, so this relies on Walk coming to the topmost
        // graphic last. The clip is compared in screen pixels, the touch rectangle in the
        // graphic's own space.
        if (graphic.TouchRect().Contains(graphic.Area().ScreenToLocal(Point))) Found = &graphic.Object();
    }

    Vector2 Point;
    SceneObject* Found = nullptr;
};

}  // namespace

SceneObject* HitTest(Vector2 screenPoint) {
    TopmostFinder finder(screenPoint);
    EngineState<Stage>().Walk(finder);
    return finder.Found;
}

bool IsPointerOver(const SceneObject& object, Vector2 screenPoint) {
    const SceneObject* hit = HitTest(screenPoint);
    return hit && hit->IsWithin(object);
}

}  // namespace tavo::ui
