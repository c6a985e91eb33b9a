/*
 * Keeps the object tree and decides when its components come alive. An object is active when its
 * switch is on, it is not held, and the object above it is active; RefreshActive works this out
 * for a whole tree and then reconciles the components affected. New objects start held, so that a
 * builder can fill them first, and destruction holds them again.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace tavo {

SceneObject& SceneObject::Create(std::string name, const Builder& build) {
    return EngineState<Scenes>().Active().AddObject(std::move(name), build);
}

SceneObject::~SceneObject() {
    // Refs expire before anything is freed, so that destructors further down cannot reach this
    // object through one.
    ExpireRefs();
    for (const auto& component : components_) component->ExpireRefs();
    for (SceneObject* child : children_) delete child;
}

SceneObject& SceneObject::AddChild(std::string name, const Builder& build) {
    auto& child = *new SceneObject(std::move(name));
    child.layer_ = layer_;
    child.Attach(*this);
    child.Construct(build);
    return child;
}

void SceneObject::Destroy() {
    if (!std::exchange(destroyPending_, true)) EngineState<Scenes>().DestroyLater(*this);
}

std::string SceneObject::Path() const {
    // Parent() is none for a top object, so the name of the scene's hidden root stays out of the
    // path.
    return Parent() ? Parent()->Path() + '/' + name_ : name_;
}

void SceneObject::SetLayerOfTree(int layer) {
    layer_ = layer;
    for (SceneObject* child : children_) child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
    above_->Notify(&Component::OnChildrenChanged);
}

Scene& SceneObject::GetScene() const {
    return above_ ? above_->GetScene() : *scene_;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    MoveUnder(parent ? *parent : GetScene().Root(), keep);
}

void SceneObject::MoveToScene(Scene& scene) {
    MoveUnder(scene.Root(), Keep::WorldPlacement);
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (above_ && above_->IsWithin(other));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(above_->children_, this) - above_->children_.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = above_->children_;
    std::erase(siblings, this);
    // Clamped after the erase: the first of three siblings sent to index 3 lands at 2, the last
    // place. SetAsLastSibling relies on this.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    above_->Notify(&Component::OnChildrenChanged);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: for "Hull/Door", a first "Hull" without a "Door" does not end
        // the search.
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneObject::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const SceneObject* child : children_) {
        if (child->IsSearched(search)) child->VisitComponents(search, visit);
    }
}

void SceneObject::Notify(void (Component::*hook)()) const {
    // By index: a hook may add components.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        if (components_[i]->created_) (components_[i].get()->*hook)();
    }
}

void SceneObject::OnWorldInvalidated() {
    for (SceneObject* child : children_) child->InvalidateWorld();
    Notify(&Component::OnTransformChanged);
}

void SceneObject::Adopt(std::unique_ptr<Component> component, const Component::Kind& kind) {
    component->object_ = this;
    component->kind_ = &kind;
    component->kindIndex_ = kind.Index();
    // Listed before Reconcile, so that OnCreate can already find the component with Get.
    components_.emplace_back(std::move(component))->Reconcile();
}

void SceneObject::Attach(SceneObject& above) {
    above_ = &above;
    above.children_.push_back(this);
    SetTransformAbove(&above);
    above.Notify(&Component::OnChildrenChanged);
}

void SceneObject::Detach() {
    // above_ still points at the old parent, so Attach or deletion must follow.
    std::erase(above_->children_, this);
    above_->Notify(&Component::OnChildrenChanged);
}

void SceneObject::MoveUnder(SceneObject& above, Keep keep) {
    if (&above == above_) return;
    assert(!above.IsWithin(*this) && "an object cannot be its own ancestor");
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    Detach();
    Attach(above);
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 inherited = above.WorldScale();
        // World scale 2 under a parent of scale 4 becomes 0.5 locally. If the inherited scale is
        // zero on any axis there is nothing to divide by, and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    RefreshActive();
    Notify(&Component::OnParentChanged);
}

void SceneObject::Construct(const Builder& build) {
    if (build) build(*this);
    held_ = false;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // The whole tree changes before any hook runs, so that every hook sees its neighbours as they will be.
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->Reconcile();
    }
}

void SceneObject::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && !held_ && (!above_ || above_->active_);
    // Nothing below can change either, as it depends on this flag and on switches of its own.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.emplace_back(component.get());
    for (SceneObject* child : children_) child->PropagateActive(affected);
}

void SceneObject::DestroyNow() {
    held_ = true;
    RefreshActive();
    const std::vector<Component*> components = GetAllInChildren<Component>(Search::IncludeInactive);
    // These components are all stopped before the first OnDestroy, so that hook finds its
    // neighbours at rest but still there.
    for (Component* component : components) component->BeginDestruction();
    for (Component* component : components) component->FinishDestruction();
    if (above_) Detach();
    delete this;
}

void SceneObject::DestroyNow(Component& component) {
    component.BeginDestruction();
    component.FinishDestruction();
    component.ExpireRefs();
    const auto entry = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Kept until the function ends, so that the component is freed only once the list no longer
    // holds it.
    const std::unique_ptr<Component> removed = std::move(*entry);
    components_.erase(entry);
}

}  // namespace tavo
