#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "scenes/kit/node.h"

// Widgets that the player operates, each a full touch target. Parts are named in quotes.
namespace tavo::kit {

/// A ui::Button with "Text", after "Icon" if there is one. It is a row, so more can be added.
Node TextButton(std::string name, std::string text, Hue hue = Hue::Green, std::string icon = {});
/// A round ui::Button with "Icon".
Node IconButton(std::string name, std::string icon, Hue hue = Hue::Wood, float size = theme::kTouch);
/// The same with the caption "Text" over its lower edge, for the bars of the HUD.
Node MenuButton(std::string name, std::string icon, std::string text, Hue hue = Hue::Wood, float size = 56);

/// A row of equally wide tabs, of which the first is on.
Node TabBar(std::string name, Nodes tabs);
/// A ui::Toggle for a TabBar, with "Text" and "Icon" as given.
Node TabToggle(std::string name, std::string text, std::string icon = {});
/// A ui::Button for a TabBar that code runs. It looks chosen while it is not interactable, or when code gives its image
/// TabSprite(true).
Node TabButton(std::string name, std::string text, std::string icon = {});
SpritePtr TabSprite(bool chosen);

/// A ui::Toggle: a box and "Text".
Node CheckBox(std::string name, std::string text = {}, bool on = false);
/// A ui::Toggle: "Text" on the left and a switch on the right.
Node SwitchRow(std::string name, std::string text = {}, bool on = false);

/// A ui::Slider.
Node SliderBar(std::string name, float min, float max, bool wholeNumbers = true);

/// A ui::Dropdown with the caption "Text" and "Icon".
Node DropdownBox(std::string name, std::vector<std::string> options = {});

/// A ui::TextInput.
Node InputBox(std::string name, std::string placeholder = {}, ui::ContentType content = ui::ContentType::Standard,
    int characterLimit = 0);

}  // namespace tavo::kit
