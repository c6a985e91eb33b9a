/*
 * Holds the modifiers for look, as steps on components of the object. Most go through With, which
 * reuses a component that is there and adds it otherwise. Fade and Untouchable thus share one
 * FadeGroup and can be combined in either order.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text/text.h"
#include "scenes/kit/node.h"

namespace tavo::kit {

Node Node::Tint(Color color) const {
    return Do([color](SceneObject& object) {
        // A text comes before any other graphic; an object with neither gets an image to carry the
        // colour.
        ui::Graphic* graphic = object.Get<ui::Text>();
        if (!graphic) graphic = object.Get<ui::Graphic>();
        (graphic ? *graphic : object.Add<ui::Image>()).SetColor(color);
    });
}

Node Node::TextSize(float size) const {
    // Unlike OneLine, this searches below the object too, hidden parts included, and adds no text
    // where none is found.
    return Do([size](SceneObject& object) {
        if (auto* text = object.GetInChildren<ui::Text>(Search::IncludeInactive)) text->SetSize(size);
    });
}

Node Node::OneLine() const {
    return With<ui::Text>([](ui::Text& text) {
        text.SetWrap(false);
        text.SetMinSize(theme::kSmallestText);
        text.SetEllipsis(true);
    });
}

Node Node::Hidden(bool hidden) const {
    return Do([hidden](SceneObject& object) { object.SetActive(!hidden); });
}

Node Node::Fade(float alpha) const {
    return With<ui::FadeGroup>([alpha](ui::FadeGroup& group) { group.Alpha = alpha; });
}

Node Node::Untouchable() const {
    return With<ui::FadeGroup>([](ui::FadeGroup& group) { group.BlocksTouches = false; });
}

Node Node::Order(int sortOrder) const {
    return With<ui::Canvas>([sortOrder](ui::Canvas& canvas) { canvas.SetSortOrder(sortOrder); });
}

Node Node::Clip() const {
    return With<ui::Mask>();
}

}  // namespace tavo::kit
