#pragma once

#include "scenes/kit/node.h"

// Widgets that show something. An `icon` is a name in assets/sprites/icons, or a sprite's full name such as
// "skin/glow"; an empty one leaves the picture for code to set. Parts are named in quotes.
namespace tavo::kit {

/// A ui::Text that wraps.
Node Label(std::string name, std::string text = {}, Style style = Style::Body);

/// A ui::Image that keeps its proportions.
Node Icon(std::string name, std::string icon = {}, float size = theme::kIconSize);
/// A ui::Image that is stretched, in nine slices if it has them; a plain rectangle for an empty `icon`.
Node Art(std::string name, std::string icon = {});

/// A red banner with "Text".
Node Ribbon(std::string name, std::string text);
/// A heading, "Text", between two gold rules.
Node SectionTitle(std::string name, std::string text);

/// A red count, "Text", on its parent's top right corner.
Node Badge(std::string name, std::string text = {});

/// A track with the ui::Image "Fill", whose FillAmount code sets, and "Text" over it.
Node ProgressBar(std::string name, Color color = theme::kGreen, float amount = 0, std::string text = {});

/// A square frame with "Icon", and "Text" in its bottom right corner.
Node ItemSlot(std::string name, std::string icon = {}, float size = 56, std::string text = {});

/// "Icon" and "Text" side by side, for a price or an amount. On(Backing::Pill) makes it a counter.
Node PriceTag(std::string name, std::string icon, std::string text = {});

/// "Title" on the left and "Value" on the right.
Node StatLine(std::string name, std::string title, std::string value = {});

}  // namespace tavo::kit
