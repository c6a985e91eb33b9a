/*
 * Registers a running blocker with the shared navigation world and raises BlockerRevision on each
 * change, which tells the surfaces to collect the boxes again.
 */
#include "engine/navigation/navigation_blocker.h"

#include "engine/navigation/navigation_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {

BlockedBox NavigationBlocker::WorldBox() const {
    // A mirrored object has a negative scale; abs keeps the size positive.
    return {Object().ToWorld(centre_), glm::abs(size_ * Object().WorldScale()), Yaw(Object().Forward())};
}

void NavigationBlocker::OnEnable() {
    EngineState<NavigationWorld>().Blockers.Add(*this);
    ++EngineState<NavigationWorld>().BlockerRevision;
}

void NavigationBlocker::OnDisable() {
    EngineState<NavigationWorld>().Blockers.Remove(*this);
    ++EngineState<NavigationWorld>().BlockerRevision;
}

void NavigationBlocker::OnTransformChanged() {
    if (IsRunning()) ++EngineState<NavigationWorld>().BlockerRevision;
}

}  // namespace tavo
