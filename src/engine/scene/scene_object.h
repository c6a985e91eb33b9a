#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace tavo {

class Scene;

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named, placed node of a scene. It owns its components and its children.
class SceneObject final : public Referable, public Transform {
public:
    /// Fills a new object: adds components and children and sets their fields. No hook runs until it has returned.
    using Builder = std::function<void(SceneObject&)>;

    /// A new object at the top of the active scene.
    static SceneObject& Create(std::string name, const Builder& build = {});

    /// A new last child at this object's origin and on its layer.
    SceneObject& AddChild(std::string name, const Builder& build = {});

    /// A copy of this object with its components and children, as the last child of `parent` (none: at the top of the
    /// active scene) with the same local placement. `adjust` runs on the copy before any hook does.
    SceneObject& Copy(SceneObject* parent = nullptr, const Builder& adjust = {}) const;

    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return destroyPending_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    /// 0..31; cameras and ray casts choose by a mask of these.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerOfTree(int layer);

    /// Switched on, like everything above it.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);

    Scene& GetScene() const;
    /// None at the top of a scene.
    SceneObject* Parent() const { return above_ && above_->above_ ? above_ : nullptr; }
    /// None moves the object to the top of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    /// Makes this a top object of `scene`.
    void MoveToScene(Scene& scene);
    /// Whether `other` is this object or one above it.
    bool IsWithin(const SceneObject& other) const;

    /// Valid until a child is added, moved or destroyed.
    std::span<SceneObject* const> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    /// `index` is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(above_->ChildCount()); }

    /// The object at a path of child names joined by "/", active or not.
    SceneObject* Find(std::string_view path) const;
    /// The component of the object at `path`.
    template <class T>
    T* Find(std::string_view path) const {
        const SceneObject* object = Find(path);
        return object ? object->Get<T>() : nullptr;
    }

    /// On an active object the component's OnCreate runs before this returns; use a Builder to set fields first.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments) {
        auto* component = new T(std::forward<Args>(arguments)...);
        Adopt(std::unique_ptr<Component>(component), Component::kKindOf<T>);
        return *component;
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = component->template Cast<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !above_ ? own : above_->GetInParents<T>();
    }

    /// On this object or below it, depth first. ActiveOnly skips the children that are switched off.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* own = Get<T>()) return own;
        for (const SceneObject* child : children_) {
            if (T* found = child->IsSearched(search) ? child->GetInChildren<T>(search) : nullptr) return found;
        }
        return nullptr;
    }

    /// Calls `visit` with each `T` on this object or below it, depth first, allocating nothing.
    template <class T, class Visit>
    void ForEachInChildren(const Visit& visit, Search search = Search::ActiveOnly) const {
        VisitComponents(search, [&visit](Component& component) {
            if (auto* match = component.template Cast<T>()) visit(*match);
        });
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        VisitComponents(search, [&found](Component& component) {
            if (auto* match = component.template Cast<T>()) found.push_back(match);
        });
        return found;
    }

private:
    friend class ObjectCopier;
    friend class Scene;
    friend class Scenes;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    ~SceneObject() override;

    bool IsSearched(Search search) const { return activeSelf_ || search == Search::IncludeInactive; }
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
    void Notify(void (Component::*hook)()) const;
    void OnWorldInvalidated() override;

    void Adopt(std::unique_ptr<Component> component, const Component::Kind& kind);
    void Attach(SceneObject& above);
    void Detach();
    void MoveUnder(SceneObject& above, Keep keep);

    /// Runs `build` with the hooks held back, then lets the object come alive.
    void Construct(const Builder& build);
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);

    void DestroyNow();
    void DestroyNow(Component& component);

    std::string name_;
    SceneObject* above_ = nullptr;        ///< The parent, or the scene's hidden root.
    Scene* scene_ = nullptr;              ///< Set on a scene's hidden root only.
    std::vector<SceneObject*> children_;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool held_ = true;  ///< Under construction or destruction: inactive whatever its switch says.
    bool destroyPending_ = false;
};

}  // namespace tavo
