/*
 * Copies an object tree in two passes. The first builds bare objects and maps each original
 * lifeline to a new one; the second copies the components while that map is published, so that
 * Refs can be redirected even to components not copied yet. The copy stays held, with no hook of
 * its own run, until SceneObject::Copy has let the caller adjust it.
 */
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace tavo {

/// Copies an object tree so that every Ref to something inside it points at that thing's copy.
class ObjectCopier {
public:
    /// The copy is still under construction.
    SceneObject& Copy(const SceneObject& original, SceneObject& parent) {
        SceneObject& copy = CopyObjects(original);
        detail::copyInProgress = &lifelines_;
        for (const auto& [from, to] : objects_) CopyComponents(*from, *to);
        detail::copyInProgress = nullptr;
        // Attached only now, so that when the parent lies inside the original tree, the copy is
        // not itself copied.
        copy.Attach(parent);
        return copy;
    }

private:
    /// Makes the bare objects, and reserves a lifeline for each component so that Refs can point ahead.
    SceneObject& CopyObjects(const SceneObject& original) {
        auto& copy = *new SceneObject(original.name_);
        copy.layer_ = original.layer_;
        copy.activeSelf_ = original.activeSelf_;
        copy.SetLocal(original.LocalPosition(), original.LocalRotation(), original.LocalScale());

        objects_.emplace_back(&original, &copy);
        lifelines_[original.lifeline_.get()] = copy.lifeline_;
        for (const auto& component : original.components_) {
            lifelines_[component->lifeline_.get()] = std::make_shared<detail::Lifeline>();
        }
        for (const SceneObject* child : original.children_) {
            SceneObject& childCopy = CopyObjects(*child);
            // The hold on the topmost copy is enough, as nothing below an inactive object is
            // active.
            childCopy.held_ = false;
            childCopy.Attach(copy);
        }
        return copy;
    }

    static void CopyComponents(const SceneObject& original, SceneObject& copy) {
        for (const auto& component : original.components_) {
            if (auto componentCopy = component->kind_->Copy(*component)) {
                // Adopt calls no hook here, since the copy is not active yet.
                copy.Adopt(std::move(componentCopy), *component->kind_);
            } else {
                Log::Warning("A component of '{}' cannot be copied and is left out", original.Path());
            }
        }
    }

    std::vector<std::pair<const SceneObject*, SceneObject*>> objects_;
    detail::LifelineMap lifelines_;
};

SceneObject& SceneObject::Copy(SceneObject* parent, const Builder& adjust) const {
    SceneObject& copy = ObjectCopier().Copy(*this, parent ? *parent : EngineState<Scenes>().Active().Root());
    copy.Construct(adjust);
    return copy;
}

}  // namespace tavo
