/*
 * Keeps the list of loaded scenes and applies the changes asked of it. Load and Unload only queue
 * a closure with its operation; FinishLoading runs the queue in order, and there scenes are built
 * or removed. Objects and components to be destroyed wait as refs until DestroyPending. The scene
 * made in the constructor has to stay last in the list, because Persistent, Find and Quit rely on
 * that place.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/scene_events.h"

namespace tavo {

Scenes::Scenes() {
    scenes_.emplace_back(std::make_unique<Scene>("Persistent"))->Root().Construct({});
}

void Scenes::Register(std::string path, Scene::Builder build) {
    registered_.insert_or_assign(std::move(path), std::move(build));
}

Scene& Scenes::LoadNow(std::string path, const Scene::Builder& build) {
    // Goes in before the last element, so that the persistent scene stays at the back. The vector
    // holds pointers, so this reference stays valid if `build` makes the vector grow.
    Scene& scene = **scenes_.insert(scenes_.end() - 1, std::make_unique<Scene>(std::move(path)));
    // What the builder and the creation hooks make without a parent belongs to the new scene.
    const Ref<Scene> previous = std::exchange(active_, scene);
    try {
        scene.Root().Construct([&](SceneObject&) { build(scene); });
    } catch (...) {
        active_ = previous;
        Remove(scene);
        throw;
    }
    // With no active scene before, this is empty again and Active() falls back to the front of the
    // list.
    active_ = previous;
    EngineState<SceneEvents>().Loaded();
    return scene;
}

AsyncOperation Scenes::Load(std::string path) {
    // The path is looked up when the queue runs, so a scene registered after this call can still
    // be loaded. Only an AssetError becomes a failed operation; other exceptions pass on through
    // FinishLoading.
    return Enqueue([this, path = std::move(path)] {
        const auto entry = registered_.find(path);
        if (entry == registered_.end()) {
            Log::Error("There is no scene '{}'", path);
            return false;
        }
        try {
            LoadNow(path, entry->second);
            return true;
        } catch (const AssetError& error) {
            Log::Error("The scene '{}' cannot be loaded: {}", path, error.what());
            return false;
        }
    });
}

AsyncOperation Scenes::Unload(std::string path) {
    return Enqueue([this, path = std::move(path)] {
        const Scene* scene = Find(path);
        if (scene) Remove(*scene);
        return scene != nullptr;
    });
}

Scene* Scenes::Find(std::string_view path) const {
    // The search ends before the persistent scene, which therefore cannot be found or unloaded by
    // path.
    const auto last = scenes_.end() - 1;
    const auto found = std::find_if(scenes_.begin(), last, [path](const auto& scene) { return scene->Path() == path; });
    return found == last ? nullptr : found->get();
}

Scene& Scenes::Active() const {
    return active_ ? *active_ : *scenes_.front();
}

std::vector<SceneObject*> Scenes::TopObjects() const {
    std::vector<SceneObject*> objects;
    for (const auto& scene : scenes_) std::ranges::copy(scene->TopObjects(), std::back_inserter(objects));
    return objects;
}

void Scenes::Remove(const Scene& scene) {
    if (active_ == &scene) active_ = nullptr;
    const auto entry = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
    // Taken out of the list first and destroyed on return, so that code run by its destruction no
    // longer meets it there. The scene must be in the list.
    const std::unique_ptr<Scene> removed = std::move(*entry);
    scenes_.erase(entry);
}

AsyncOperation Scenes::Enqueue(std::function<bool()> change) {
    return changes_.emplace_back(std::move(change), AsyncOperation()).second;
}

void Scenes::FinishLoading() {
    // The queue is emptied before it runs: a change queued by one of these waits for the next
    // call.
    for (auto& [change, operation] : std::exchange(changes_, {})) operation.Complete(change());
}

void Scenes::DestroyPending() {
    // Destroying may doom more, so this repeats until both lists are empty. A ref whose target has
    // gone meanwhile tests false and is skipped.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) component->Object().DestroyNow(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void Scenes::Quit() {
    for (const SceneObject* top : TopObjects()) {
        for (Component* component : top->GetAllInChildren<Component>(Search::IncludeInactive)) {
            if (component->created_) component->OnQuit();
        }
    }
    while (scenes_.size() > 1) Remove(*scenes_[scenes_.size() - 2]);
    while (!Persistent().TopObjects().empty()) Persistent().TopObjects().back()->DestroyNow();
    changes_.clear();
    registered_.clear();
}

}  // namespace tavo
