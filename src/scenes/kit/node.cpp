/*
 * Records widget descriptions and turns them into objects. A modifier copies the node and appends
 * to its list of placing changes or steps, and Build or ApplyTo later runs those lists on a real
 * object. Placing and backing go first, then the steps in the order they were written. Children
 * are built by such a step, so a tree grows from the top down.
 */
#include "scenes/kit/node.h"

#include <stdexcept>

#include "scenes/kit/parts.h"

namespace tavo::kit {

Node::Node(std::string name, std::function<Node(SceneObject&)> describe)
    : name_(std::move(name)), describe_(std::move(describe)) {}

SceneObject& Node::Build(SceneObject& parent) const {
    return parent.AddChild(name_, [this](SceneObject& object) { ApplyTo(object); });
}

SceneObject& Node::Build() const {
    return SceneObject::Create(name_, [this](SceneObject& object) { ApplyTo(object); });
}

void Node::ApplyTo(SceneObject& object) const {
    Apply(object, false);
}

// Captures a copy of the node rather than `this`, since the template can be run after this node is
// gone.
ObjectTemplate Node::Template() const {
    return {name_, [node = *this](SceneObject& object) { node.ApplyTo(object); }};
}

Node Node::Add(Nodes children) const {
    // Shared, so that the copy each modifier makes does not grow with the tree.
    return Do([children = std::make_shared<const Nodes>(std::move(children))](SceneObject& object) {
        // ContentOf is asked when the step runs, so the step that gives the object its ContentLink
        // must come before this one.
        for (const Node& child : *children) child.Build(child.onFrame_ ? object : ContentOf(object));
    });
}

Node Node::OnFrame() const {
    Node node = *this;
    node.onFrame_ = true;
    return node;
}

Node Node::On(Backing backing) const {
    Node node = *this;
    node.backing_ = backing;
    return node;
}

Node Node::Do(SceneObject::Builder step) const {
    Node node = *this;
    node.steps_.push_back(std::move(step));
    return node;
}

// Without placing changes the part keeps its place; applying a default Placement would stretch or
// recentre it.
Node Node::Inside(std::string path, Node changes) const {
    return Do([path = std::move(path), changes = std::move(changes)](
                  SceneObject& object) { changes.Apply(PartObject(object, path), changes.placing_.empty()); });
}

Node Node::Rename(std::string path, std::string name) const {
    return Do([path = std::move(path), name = std::move(name)](
                  SceneObject& object) { PartObject(object, path).SetName(name); });
}

SceneObject& Node::PartObject(SceneObject& object, std::string_view path) {
    SceneObject* part = path.empty() ? &object : object.Find(path);
    if (!part) throw std::logic_error(fmt::format("The widget '{}' has no part '{}'", object.Path(), path));
    return *part;
}

void Node::ThrowMissingComponent(const SceneObject& object) {
    throw std::logic_error(fmt::format("The widget '{}' lacks the component that it is bound as", object.Path()));
}

Node Node::Placed(std::function<void(Placement&)> change) const {
    Node node = *this;
    node.placing_.push_back(std::move(change));
    return node;
}

Node Node::Around(Node inner) const {
    // The outer changes go last and so win: a description with Width(100) that is given Width(200)
    // from outside ends up 200 wide.
    inner.placing_.insert(inner.placing_.end(), placing_.begin(), placing_.end());
    inner.steps_.insert(inner.steps_.end(), steps_.begin(), steps_.end());
    if (backing_) inner.backing_ = backing_;
    return inner;
}

void Node::Apply(SceneObject& object, bool keepsPlace) const {
    if (describe_) {
        // The description may itself be deferred; the recursion then unwraps it on the same
        // object.
        Around(describe_(object)).Apply(object, keepsPlace);
        return;
    }
    if (!keepsPlace) {
        Placement placement;
        // Folding the changes into one Placement lets a later modifier override an earlier one. It
        // is applied before the steps because some read the result: Greedy looks at the size,
        // MakeTappable at the anchors.
        for (const auto& change : placing_) change(placement);
        placement.ApplyTo(object);
    }
    // The backing comes first, since the labels made by the steps take their colour from it.
    if (backing_) AddBacking(object, *backing_);
    for (const auto& step : steps_) step(object);
    // Padding waits for the steps, which may add the layout group or set a padding of their own.
    if (backing_) PadForBacking(object, *backing_);
}

Nodes Repeat(int count, const std::function<Node(int)>& make) {
    Nodes nodes;
    for (int index = 0; index < count; ++index) nodes.push_back(make(index));
    return nodes;
}

}  // namespace tavo::kit
