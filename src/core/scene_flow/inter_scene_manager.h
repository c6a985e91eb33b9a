#pragma once

#include <vector>

#include "base/instanced_manager.h"

namespace tavo {

/// The base of a component whose object belongs to the town without being below one of InterSceneManager's objects.
class HiddenWithTown : public Component {};

/// Hides the town while the arena is open.
class InterSceneManager : public InstancedManager<InterSceneManager> {
public:
    std::vector<Ref<SceneObject>> MapObjects;

    /// Switches MapObjects and the object of every HiddenWithTown, whatever it was before.
    void MapObjectsSetActive(bool active);
};

}  // namespace tavo
