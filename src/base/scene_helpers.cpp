/*
 * Finds, reorders, moves and destroys scene objects, and lets a step routine wait for an
 * asynchronous operation.
 */
#include "base/scene_helpers.h"

namespace tavo::KeshServer {

SceneObject* Utilities::GetChildByName(const SceneObject& root, std::string_view name) {
    if (SceneObject* found = root.Find(name)) return found;
    for (const SceneObject* child : root.Children()) {
        if (SceneObject* found = GetChildByName(*child, name)) return found;
    }
    return nullptr;
}

void Utilities::ReverseChildren(SceneObject& target) {
    // Bringing each child in turn to the front reverses them: A B C becomes B A C, then C B A.
    for (int i = 1; i < target.ChildCount(); ++i) target.Child(i).SetSiblingIndex(0);
}

Tween Utilities::GoToTarget(SceneObject& object, Vector3 target, float seconds) {
    // The start is captured when the tween is made, so the line stays fixed even if something else
    // moves the object meanwhile.
    return Tween::Progress(seconds, WeakBind(object, [start = object.Position(), target](SceneObject& moved, float t) {
                               moved.SetPosition(Lerp(start, target, t));
                           }));
}

RoutineWait EngineExtensions::GetAwaiter(const AsyncOperation& operation) {
    // Captured by copy, because the condition is polled after this call has returned.
    return {.Condition = [operation] { return operation.IsDone(); }};
}

SceneObject& EngineExtensions::DestroyChilldren(SceneObject& parent) {
    for (SceneObject* child : parent.Children()) child->Destroy();
    return parent;
}

}  // namespace tavo::KeshServer
