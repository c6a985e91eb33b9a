#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

// The markup of interface texts:
//
//     <color=red> <color=#RRGGBB[AA]> <#RRGGBB> <alpha=#AA> <b> <i> <u> <size=L> <voffset=L> <mspace=L> <link="id">
//     <pos=L> <space=L> <br> <sprite="sheet" name="name"> <sprite="sheet" index=N> <noparse>
//
// A length L is "60%" or "0.6em" of the text's size, or a number of markup units (kMarkupUnitsPerEm), so that markup
// scales with its text. Each tag is closed on its own, in any order, or not at all. Anything else is shown as written.
namespace tavo::ui {

inline constexpr float kMarkupUnitsPerEm = 48;

/// How a character looks. Lengths are multiples of the text's size.
struct CharacterStyle {
    std::optional<Color> Tint;  ///< In place of the text's colour.
    float Alpha = 1;
    float Size = 1;
    float Rise = 0;
    float CellWidth = 0;  ///< Every character is centred in a cell this wide; 0 for natural widths.
    int Link = -1;        ///< Index into RichText::Links.
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

struct RichCharacter {
    enum class Kind { Letter, Picture, MoveTo, MoveBy };

    Kind Is = Kind::Letter;
    char32_t Code = 0;   ///< A letter's code point, or a picture's index into RichText::Pictures.
    float Distance = 0;  ///< Of a move, in multiples of the text's size.
    size_t Offset = 0;   ///< Where it starts in the source, in bytes.
    CharacterStyle Style;
};

/// What a sprite tag asks for.
struct PictureTag {
    std::string Sheet;
    std::string Entry;  ///< The name or the index within the sheet; may be empty.
};

struct RichText {
    std::vector<RichCharacter> Characters;
    std::vector<PictureTag> Pictures;
    std::vector<std::string> Links;
    bool ShowsRawTag = false;  ///< Something that looks like a tag was not understood.

    /// The letters alone.
    std::string Plain() const;
};

/// Colour names come in a dark and a light shade: the one that reads on the same ground as `textColor` is taken.
RichText ParseRichText(std::string_view markup, Color textColor = kWhite);

/// Takes every character as it stands. Here and in markup, malformed UTF-8 becomes a replacement character.
RichText ParsePlainText(std::string_view text);

/// Markup that shows `text` exactly as it is, for what a player wrote.
std::string Literal(std::string_view text);

}  // namespace tavo::ui
