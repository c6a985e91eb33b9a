#pragma once

#include "engine/core/color.h"

// The colours and measures that every panel shares. Lengths are in dp.
namespace tavo::theme {

inline constexpr Color kCream = Color::Hex(0xFFF3D6);     ///< Text on wood.
inline constexpr Color kSand = Color::Hex(0xDCC39A);      ///< Lesser text on wood.
inline constexpr Color kGold = Color::Hex(0xFFD45E);      ///< Headings and highlights on wood.
inline constexpr Color kInk = Color::Hex(0x3A2210);       ///< Text on parchment.
inline constexpr Color kFadedInk = Color::Hex(0x6B4A2A);  ///< Lesser text on parchment.
inline constexpr Color kRedInk = Color::Hex(0x8A2416);    ///< Headings on parchment.
inline constexpr Color kTrim = Color::Hex(0xC98A2B);      ///< Gold rules and rims.
inline constexpr Color kOutline = Color::Hex(0x2B170B);
inline constexpr Color kDim = Color::Hex(0x0E0A14, 0.62f);  ///< Behind a modal dialog.

/// Bright enough for bars, and for text on wood.
inline constexpr Color kGreen = Color::Hex(0x8FDB4E);
inline constexpr Color kRed = Color::Hex(0xFF7A66);
inline constexpr Color kBlue = Color::Hex(0x62C2FF);
inline constexpr Color kViolet = Color::Hex(0xC79BFF);
inline constexpr Color kOrange = Color::Hex(0xFFA63D);

inline constexpr float kTouch = 48;  ///< The smallest touch target.
inline constexpr float kSafeMargin = 8;
inline constexpr float kGap = 8;
inline constexpr float kSmallGap = 4;
inline constexpr float kIconSize = 28;
inline constexpr float kSmallestText = 12;

}  // namespace tavo::theme

namespace tavo::kit {

/// The kinds of text. The first four take their colour from the backing they stand on; the others are light with a dark
/// outline, and read on anything.
enum class Style {
    Heading,  ///< 18 sp, serif.
    Strong,   ///< 15 sp, bold: names and values.
    Body,     ///< 14 sp.
    Caption,  ///< 12 sp, muted.
    Display,  ///< 34 sp, serif, gold: "Victory".
    Title,    ///< 20 sp, serif: ribbons.
    Hud,      ///< 16 sp, bold: over the world, pictures and buttons.
    HudSmall  ///< 12 sp, bold.
};

/// Green confirms, red destroys, gold spends or is the main call, blue informs, violet is premium, wood is neutral.
enum class Hue { Green, Red, Gold, Blue, Violet, Wood, Grey };

/// What a group of widgets stands on.
enum class Backing {
    Wood,       ///< A framed dark panel.
    Parchment,  ///< A light sheet.
    Card,       ///< A raised row or tile.
    Inset,      ///< A sunken well, for lists and figures.
    Pill,       ///< A dark capsule, for counters.
    Bubble,     ///< A light speech bubble.
    Strip,      ///< A wooden band along an edge of the screen.
    Veil        ///< Translucent dark, over the world.
};

}  // namespace tavo::kit
