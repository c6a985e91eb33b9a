/*
 * Turns a stored recipe into objects. Copies of a template share one recipe, and equality compares
 * the pointer to it, so two templates built from the same arguments differ.
 */
#include "engine/scene/object_template.h"

namespace tavo {

ObjectTemplate::ObjectTemplate(std::string name, SceneObject::Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{.Name = std::move(name), .Build = std::move(build)})) {}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent, const SceneObject::Builder& adjust) const {
    assert(recipe_ && "there is no template");
    // Both steps run inside one Builder, so `adjust` can override what the recipe set before any
    // hook sees it.
    const auto build = [&](SceneObject& object) {
        if (recipe_->Build) recipe_->Build(object);
        if (adjust) adjust(object);
    };
    return parent ? parent->AddChild(recipe_->Name, build) : SceneObject::Create(recipe_->Name, build);
}

SceneObject& ObjectTemplate::Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent) const {
    return Instantiate(parent, [&](SceneObject& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

}  // namespace tavo
