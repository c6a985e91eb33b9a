#include <stdexcept>

#include "engine/ui/draw/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "scenes/kit/node.h"
#include "scenes/kit/parts.h"

namespace tavo::kit {
namespace {

constexpr float kButtonPressDepth = 4;

ui::Button& MakeTappable(SceneObject& object) {
    if (auto* button = object.Get<ui::Button>()) return *button;
    CatchTouches(object);
    auto& button = object.Add<ui::Button>();
    button.Face = object.Get<ui::Image>();
    // A backdrop that is stretched over its parent must not flinch when it is tapped.
    const ui::Rectangle& area = button.Area();
    if (area.AnchorMax() - area.AnchorMin() == Vector2(1) && !object.Get<ui::LayoutGroup>()) {
        button.PressedShade = kWhite;
    } else {
        button.PressDepth = kButtonPressDepth;
    }
    return button;
}

/// Takes the presses and taps that reach its object, and does nothing with them.
class TouchKeeper : public Component, public ui::PressHandler, public ui::TapHandler {
public:
    void OnPointerDown(const ui::PointerEvent&) override {}
    void OnPointerUp(const ui::PointerEvent&) override {}
    void OnTap(const ui::PointerEvent&) override {}
};

/// A step that changes the object's control, which is a new button if it has none.
SceneObject::Builder ChangeControl(void (*change)(ui::Control&)) {
    return [change](SceneObject& object) {
        auto* control = object.Get<ui::Control>();
        change(control ? *control : MakeTappable(object));
    };
}

}  // namespace

Node Node::Tappable() const {
    return Do(MakeTappable);
}

Node Node::OnClick(std::function<void()> action) const {
    return Do([action = std::move(action)](SceneObject& object) { MakeTappable(object).OnClick.Add(action); });
}

Node Node::Closes(std::string name) const {
    return Do([name = std::move(name)](SceneObject& object) {
        SceneObject* target = &object;
        while (target && target->Name() != name) target = target->Parent();
        if (!target) throw std::logic_error(fmt::format("The widget '{}' is not within '{}'", object.Path(), name));
        MakeTappable(object).OnClick.Add(target, &SceneObject::SetActive, false);
    });
}

Node Node::KeepsTouches() const {
    return Do([](SceneObject& object) { object.Add<TouchKeeper>(); });
}

Node Node::Silent() const {
    return Do(ChangeControl([](ui::Control& control) { control.Silent = true; }));
}

Node Node::TouchShift(Vector2 shift) const {
    return With<ui::Image>([shift](ui::Image& image) { image.TouchShift = shift; });
}

Node Node::Disabled() const {
    return Do(ChangeControl([](ui::Control& control) { control.SetInteractable(false); }));
}

}  // namespace tavo::kit
