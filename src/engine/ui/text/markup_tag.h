#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace tavo::ui {

/// One tag of rich text, such as `<sprite="gems" index=0>`; it points into the markup.
struct MarkupTag {
    std::string Name;  ///< Lower case.
    std::string_view Value;
    std::string_view Attributes;
    size_t Length = 0;  ///< Of the whole tag, in bytes.
    bool Closes = false;

    /// The tag that `markup` starts with, if it has the shape of one.
    static std::optional<MarkupTag> Read(std::string_view markup);

    /// The value of the attribute `key`; empty when it is absent.
    std::string_view Attribute(std::string_view key) const;

    /// The value as a multiple of the text's size.
    std::optional<float> AsLength() const;

    /// The value as a colour that reads where `textColor` does.
    std::optional<Color> AsColor(Color textColor) const;
};

}  // namespace tavo::ui
