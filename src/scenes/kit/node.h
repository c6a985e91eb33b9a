#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

namespace tavo::kit {

class Node;
using Nodes = std::vector<Node>;

/// The description of a named widget and everything below it. Each modifier returns a changed copy; nothing exists
/// until Build. Lengths are in dp, with y up.
///
/// In a row or a column a node is as large as its content. Elsewhere it fills its parent along each axis for which it
/// has no size, and is centred along the others.
class [[nodiscard]] Node {
public:
    explicit Node(std::string name) : name_(std::move(name)) {}
    /// A node that `describe` gives only once its object exists; see Owned.
    Node(std::string name, std::function<Node(SceneObject&)> describe);

    /// Makes it the last child of `parent`, or a top object of the active scene.
    SceneObject& Build(SceneObject& parent) const;
    SceneObject& Build() const;
    /// Makes an existing object this widget; the object keeps its name.
    void ApplyTo(SceneObject& object) const;
    /// For widgets made at run time. Bind only within an Owned there, since it runs for each instance.
    ObjectTemplate Template() const;

    // Size and place.
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const;
    Node Height(float height) const;
    /// Takes a share of the room left along its row or column, whatever the size of its content.
    Node Grow(float weight = 1) const;
    /// Grows, and fills its row or column across as well.
    Node Expand(float weight = 1) const;
    /// Pins its point `anchor` (ui::kTopLeft...) to the same point of the parent, outside any layout. Along an axis
    /// with no size it fits its content.
    Node At(Vector2 anchor, Vector2 offset = {0, 0}) const;
    Node Pivot(Vector2 pivot) const;
    /// Fills the parent, or the part between two anchors, outside any layout.
    Node Fill(ui::Insets margins = {}) const { return Fill(ui::kBottomLeft, ui::kTopRight, margins); }
    Node Fill(float margin) const { return Fill(ui::Insets::All(margin)); }
    Node Fill(Vector2 anchorMin, Vector2 anchorMax, ui::Insets margins = {}) const;
    /// Runs along the edge ui::kTop, kBottom, kMiddleLeft or kMiddleRight, as thick as its size or its content.
    Node Dock(Vector2 edge, float margin = 0) const;

    // Rows, columns and grids; on a dialog or a scroller these reach its content.
    Node Gap(float gap) const;
    Node Pad(ui::Insets padding) const;
    Node Pad(float padding) const { return Pad(ui::Insets::All(padding)); }
    Node Pad(float horizontal, float vertical) const { return Pad(ui::Insets::Symmetric(horizontal, vertical)); }
    /// Where the children gather, or where a label's text lies.
    Node Align(Vector2 alignment) const;
    Node Centred() const { return Align(ui::kCentre); }
    /// All children get the same size along the line.
    Node Equal() const;
    /// More children, after those it has.
    Node Add(Nodes children) const;
    /// Among the children of a dialog or a scroller: becomes a child of the frame itself instead of its content.
    Node OnFrame() const;

    // Look.
    /// Gives it a backing that stops touches, and a row or a column the padding that suits it.
    Node On(Backing backing) const;
    /// The colour of its own picture or text.
    Node Tint(Color color) const;
    Node TextSize(float size) const;
    /// A label that shrinks, and at last is cut short, rather than wrap.
    Node OneLine() const;
    Node Hidden(bool hidden = true) const;
    /// Adds a ui::FadeGroup.
    Node Fade(float alpha = 1) const;
    /// Lets touches through it and everything below it.
    Node Untouchable() const;
    /// Adds a canvas, which is drawn at this order.
    Node Order(int sortOrder) const;
    /// Clips what is below it.
    Node Clip() const;

    // Behaviour.
    /// Makes it a button if it is none. Takes what Event::Add does: `OnClick(shop, &Shop::Buy, itemId)`.
    template <class Owner, class Action, class... Bound>
    Node OnClick(Owner&& owner, Action action, Bound... bound) const {
        return OnClick(WeakBind(owner, std::move(action), std::move(bound)...));
    }
    Node OnClick(std::function<void()> action) const;
    /// Makes it a button for code to listen to.
    Node Tappable() const;
    /// Listens to a toggle, slider, drop-down or text input: `OnChange<ui::Slider>(settings, &Settings::OnTrees)`.
    template <class Control, class Owner, class Action, class... Bound>
    Node OnChange(Owner&& owner, Action action, Bound... bound) const {
        return With<Control>([listener = WeakBind(owner, std::move(action), std::move(bound)...)](
                                 Control& control) { control.OnValueChanged.Add(listener); });
    }
    /// A tap hides the nearest object above it that has this name.
    Node Closes(std::string name) const;
    /// Keeps the touches that land on it, and on what it holds that is no control, from the control that holds it: a
    /// panel inside a button is no part of the button.
    Node KeepsTouches() const;
    /// No click sound, for a control whose handler plays its own.
    Node Silent() const;
    /// Moves the touch area of its picture by `shift` dp, towards the side where a full target has room.
    Node TouchShift(Vector2 shift) const;
    Node Disabled() const;

    // Wiring.
    /// Points `field` at the object, or at its component of that type; with a path, at those of a part below it.
    template <class T>
    Node Bind(Ref<T>& field, std::string path = {}) const {
        return Do([&field, path = std::move(path)](SceneObject& object) { field = Part<T>(object, path); });
    }
    /// Appends to `fields` instead.
    template <class T>
    Node Bind(std::vector<Ref<T>>& fields, std::string path = {}) const {
        return Do([&fields, path = std::move(path)](SceneObject& object) { fields.push_back(Part<T>(object, path)); });
    }
    /// Adds a `T` unless it has one, and lets `configure` set its fields. The children exist by then.
    template <class T>
    Node With(std::function<void(T&)> configure = {}) const {
        return Do([configure = std::move(configure)](SceneObject& object) {
            T& component = object.GetOrAdd<T>();
            if (configure) configure(component);
        });
    }
    Node Do(SceneObject::Builder step) const;
    /// Applies the modifiers of `changes` to a part: `Inside("Close", Edit().Silent())`. Its place stays, unless
    /// `changes` gives one.
    Node Inside(std::string path, Node changes) const;
    /// Renames a part, for code that looks for it under another name.
    Node Rename(std::string path, std::string name) const;
    /// Calls `apply` when it is shown and whenever the screen turns.
    Node WhenTurned(std::function<void(SceneObject&, bool landscape)> apply) const;

private:
    /// Throws std::logic_error, naming the path, when the part is missing.
    static SceneObject& PartObject(SceneObject& object, std::string_view path);
    [[noreturn]] static void ThrowMissingComponent(const SceneObject& object);

    template <class T>
    static T* Part(SceneObject& object, std::string_view path) {
        SceneObject& part = PartObject(object, path);
        if constexpr (std::same_as<T, SceneObject>) {
            return &part;
        } else {
            T* component = part.Get<T>();
            if (!component) ThrowMissingComponent(part);
            return component;
        }
    }

    Node Placed(std::function<void(Placement&)> change) const;
    /// `inner` with this node's modifiers after its own.
    Node Around(Node inner) const;
    void Apply(SceneObject& object, bool keepsPlace) const;

    std::string name_;
    std::function<Node(SceneObject&)> describe_;
    std::vector<std::function<void(Placement&)>> placing_;
    std::vector<SceneObject::Builder> steps_;
    std::optional<Backing> backing_;
    bool onFrame_ = false;
};

/// Modifiers on their own, for Node::Inside.
inline Node Edit() {
    return Node("");
}

/// A widget with a component `T`, whose fields the tree that `describe` returns can be bound to. That tree's root is
/// this object.
template <class T>
Node Owned(std::string name, std::function<Node(T&)> describe) {
    return {std::move(name),
        [describe = std::move(describe)](SceneObject& object) { return describe(object.GetOrAdd<T>()); }};
}

/// `make(i)` for each i below `count`.
Nodes Repeat(int count, const std::function<Node(int)>& make);

}  // namespace tavo::kit
