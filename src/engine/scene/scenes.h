#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/time/async_operation.h"

namespace tavo {

/// The extension of a scene's path.
inline constexpr std::string_view kSceneExtension = ".scene";

/// The loaded scenes. Reached through EngineState. Scenes are always loaded beside those already there.
class Scenes {
public:
    Scenes();

    /// Makes `path` loadable.
    void Register(std::string path, Scene::Builder build);

    /// Builds a scene at once; the first one becomes the active scene. Whatever `build` throws passes through.
    Scene& LoadNow(std::string path, const Scene::Builder& build);
    /// Loads a registered scene in the next frame; fails with a log line when it is unknown or an asset is broken.
    AsyncOperation Load(std::string path);
    /// Unloads in the next frame; fails when there is no such scene. The first loaded one is then the active scene.
    AsyncOperation Unload(std::string path);

    Scene* Find(std::string_view path) const;

    /// Where new objects without a parent go.
    Scene& Active() const;
    void SetActive(Scene& scene) { active_ = scene; }
    /// Holds the objects that survive every unload.
    Scene& Persistent() const { return *scenes_.back(); }

    /// The top objects of every scene, in the order of loading and the persistent ones last.
    std::vector<SceneObject*> TopObjects() const;

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void Remove(const Scene& scene);
    AsyncOperation Enqueue(std::function<bool()> change);
    void FinishLoading();
    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyPending();
    void Quit();

    std::map<std::string, Scene::Builder, std::less<>> registered_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Ref<Scene> active_;
    std::vector<std::pair<std::function<bool()>, AsyncOperation>> changes_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

/// The first `T` in any scene. This walks every object: not for every frame.
template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
    for (const SceneObject* top : EngineState<Scenes>().TopObjects()) {
        if (search == Search::ActiveOnly && !top->IsActiveSelf()) continue;
        if (T* found = top->GetInChildren<T>(search)) return found;
    }
    return nullptr;
}

/// Every `T` in every scene.
template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const SceneObject* top : EngineState<Scenes>().TopObjects()) {
        if (search == Search::ActiveOnly && !top->IsActiveSelf()) continue;
        for (T* component : top->GetAllInChildren<T>(search)) found.push_back(component);
    }
    return found;
}

}  // namespace tavo
