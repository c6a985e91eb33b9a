#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/scene/scene_object.h"

namespace tavo {

/// A set of objects that are loaded and unloaded together. Owned by Scenes.
class Scene final : public Referable {
public:
    /// Fills a new scene. No hook of its components runs until it has returned.
    using Builder = std::function<void(Scene&)>;

    explicit Scene(std::string path);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    const std::string& Path() const { return root_->Name(); }

    SceneObject& AddObject(std::string name, const SceneObject::Builder& build = {}) {
        return root_->AddChild(std::move(name), build);
    }
    std::span<SceneObject* const> TopObjects() const { return root_->Children(); }
    SceneObject* Find(std::string_view path) const { return root_->Find(path); }

private:
    friend class SceneObject;
    friend class Scenes;

    SceneObject& Root() const { return *root_; }

    SceneObject* root_;  ///< Owned; the hidden parent of the top objects.
};

}  // namespace tavo
