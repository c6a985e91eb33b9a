#pragma once

#include <limits>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/sprite.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"

namespace tavo::ui {

/// A character in its place. Lengths are in dp from the top left corner of the room, with y up.
struct SetCharacter {
    size_t Source = 0;  ///< Index into RichText::Characters.
    Glyph Shape;
    SpritePtr Picture;  ///< Shown in place of a glyph.
    bool HasInk = false;
    Vector2 Pen{0};  ///< Where the glyph's baseline starts, or the picture's bottom left corner.
    Rect Cell;       ///< From its caret to the next one, as high as its line.
};

/// A text set in lines within its room: what Typeset gives.
struct TextBlock {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    /// In multiples of the text's size.
    static constexpr float kLineHeight = Fonts::kAscent + Fonts::kDescent;

    /// A picture is as high as a line; markup shrinks it less than it does letters, so that it can still be made out.
    static float PictureHeight(const CharacterStyle& style);

    std::vector<SetCharacter> Characters;
    Rect Bounds;  ///< Around the lines, without the spaces that end them.
    Rect EndCaret;
    float Size = 0;  ///< After shrinking.
    float WidestWord = 0;
    int LineCount = 0;
    bool SplitsWord = false;  ///< A word was too long for a line of its own.
    bool Truncated = false;
    bool LacksPicture = false;  ///< A sprite tag named no sprite.

    /// Whether the lines stay within `room`.
    bool Fits(Vector2 room) const;
};

/// Sets `text` in a rectangle of size `room`, either side of which may be TextBlock::kUnlimited.
TextBlock Typeset(const RichText& text, const TextStyle& style, Vector2 room);

}  // namespace tavo::ui
