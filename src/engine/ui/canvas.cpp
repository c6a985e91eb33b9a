/*
 * Finds the canvases around an object, registers enabled ones with the Stage and fits them to
 * their place in the tree. Being a root is worked out from the parents at each call, so the fit is
 * repeated on creation, enabling and a change of parent.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/stage.h"

namespace tavo::ui {

Canvas* Canvas::Above(const SceneObject& object) {
    return object.GetInParents<Canvas>();
}

Canvas* Canvas::RootAbove(const SceneObject& object) {
    Canvas* canvas = Above(object);
    while (canvas && !canvas->IsRoot()) canvas = canvas->Outer();
    return canvas;
}

Canvas* Canvas::Outer() const {
    // Starts at the parent, because a search from its own object would find this canvas.
    return Object().Parent() ? Above(*Object().Parent()) : nullptr;
}

Canvas& Canvas::SetSortOrder(int order) {
    sortOrder_ = order;
    return *this;
}

void Canvas::FitToScreen() {
    SceneObject& object = Object();
    if (!IsRoot()) {
        // One that follows its parent is already nested. Otherwise it was set up as a root, and
        // that is undone while its position is kept.
        if (object.FollowsParent()) return;
        const Vector3 position = object.Position();
        object.SetFollowsParent(true);
        object.SetLocalScale(Vector3(1));
        object.SetPosition(position);
        return;
    }
    const float scale = Screen::PixelsPerDp();
    object.SetFollowsParent(false);
    // At 1080 x 1920 pixels and 3 pixels per dp, the area is 360 x 640 dp, scaled by 3 around
    // (540, 960).
    Area().Place(kCentre, Screen::Size() / 2.0f, Screen::Size() / scale);
    object.SetLocal(Vector3(Screen::Size() / 2.0f, 0), kNoRotation, Vector3(scale));
}

void Canvas::OnCreate() {
    FitToScreen();
}

void Canvas::OnEnable() {
    EngineState<Stage>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    EngineState<Stage>().Remove(*this);
}

void Canvas::OnParentChanged() {
    FitToScreen();
}

}  // namespace tavo::ui
