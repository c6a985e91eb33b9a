#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace tavo::ui {

enum class Typeface : uint8_t { Body, Bold, Heading };

/// One shape of a font. Lengths are multiples of the text's size.
struct Glyph {
    Typeface Face = Typeface::Body;
    uint32_t Index = 0;
    float Advance = 0;
    float Scale = 1;  ///< Against the size at which its font draws it.
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    glm::ivec2 Size{0};
    glm::ivec2 TopLeft{0};  ///< From the pen, y up.
    std::vector<uint8_t> Pixels;
};

/// The interface's fonts, read when first used. Reached through EngineState.
class Fonts {
public:
    /// Every typeface is scaled to capitals of this height, so that they mix on a line and a size means the same.
    static constexpr float kCapitalHeight = 0.72f;
    static constexpr float kAscent = 0.96f;
    static constexpr float kDescent = 0.24f;

    Fonts();
    ~Fonts();

    /// From another typeface when `face` lacks it, and a question mark when all do. Throws AssetError.
    Glyph Find(Typeface face, char32_t code);

    /// What to add to the advance of `left` before `right`.
    float Kerning(const Glyph& left, const Glyph& right);

    /// At a text size of `pixelSize`, fattened all round by `outlinePixels`.
    GlyphCoverage Rasterise(const Glyph& glyph, float pixelSize, float outlinePixels);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace tavo::ui
