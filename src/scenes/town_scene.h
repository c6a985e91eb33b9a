#pragma once

#include "core/hub/static_manager.h"
#include "core/scene_flow/inter_scene_manager.h"
#include "core/scene_flow/tavo_scene_manager.h"
#include "core/settings/settings_manager.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene.h"

namespace tavo {

/// The town scene while it is being built: what each of its parts adds its objects to and connects itself with. No
/// hook has run yet, so a manager's Instance is not to be asked for; use Manager.
struct TownScene {
    Scene& Root;
    SceneObject& Managers;  ///< Always active.
    SceneObject& World;     ///< Switched off while the arena is open, like all of InterSceneManager::MapObjects.
    Camera& MainCamera;     ///< Below World. It sees no layer until the first town stands.
    StaticManager& Hub;

    /// The scene's one `T`, added on first use.
    template <class T>
    T& Manager() const {
        return Managers.GetOrAdd<T>();
    }
};

/// The sort order of the canvas that covers the game; only an error toast belongs above it.
inline constexpr int kStartScreenOrder = 1000;

/// Loads the town scene, which the game starts in and which stays loaded. Throws AssetError.
void LoadTownScene();

}  // namespace tavo
