#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace tavo {

/// A recipe for an object tree. Cheap to copy; a default one is "no template".
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, SceneObject::Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const ObjectTemplate&) const = default;
    const std::string& Name() const { return recipe_->Name; }

    /// A new object under `parent` (none: at the top of the active scene). `adjust` runs on it before any hook does.
    SceneObject& Instantiate(SceneObject* parent = nullptr, const SceneObject::Builder& adjust = {}) const;
    /// The same at a world position and rotation.
    SceneObject& Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const;

private:
    struct Recipe {
        std::string Name;
        SceneObject::Builder Build;
    };

    std::shared_ptr<const Recipe> recipe_;
};

}  // namespace tavo
