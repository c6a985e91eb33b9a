/*
 * Finds, measures and rasterises the interface's glyphs, with FreeType for shapes and stb_truetype
 * for kerning, both reading the same bytes in memory. Library opens a font file when its typeface
 * is first asked for. Find settles which font supplies a character and returns a Glyph, which
 * Kerning and Rasterise then take. Each font's SizePerUnit, measured from its capital H, ties font
 * units to text size in all three.
 */
#include "engine/ui/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

// FreeType does not read the positioning table in which these fonts keep their kerning.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/platform/files.h"

namespace tavo::ui {
namespace {

// Indexed by Typeface, so the order must match that enum.
constexpr std::array kFontFiles = {"body", "body_bold", "heading"};
constexpr float kFixedPointOne = 64;
/// The fonts' triangles are bullets, too small to tell up from down beside a figure.
constexpr float kTriangleScale = 1.9f;

// The deleter is part of the type and takes no space. A null handle is not released, so one that
// failed to open can be stored as well.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, std::integral_constant<decltype(Release), Release>>;

FT_F26Dot6 ToFixedPoint(float pixels) {
    return std::lround(pixels * kFixedPointOne);
}

struct FontFile {
    FontFile(FT_Library library, const char* name) {
        const std::filesystem::path path = InstallFolder() / "fonts" / name;
        // A missing file becomes empty data, which FreeType refuses, so it ends in the same
        // AssetError as a damaged one.
        Bytes = ReadFile(path).value_or("");
        const auto* bytes = reinterpret_cast<const FT_Byte*>(Bytes.data());
        FT_Face face = nullptr;
        FT_New_Memory_Face(library, bytes, std::ssize(Bytes), 0, &face);
        Face.reset(face);
        if (!face || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0 || !stbtt_InitFont(&Tables, bytes, 0)) {
            throw AssetError(path.string() + ": not a readable font");
        }
        // With an H of 1440 units this is 0.72 / 1440 = 0.0005, so an advance of 1200 units is 0.6
        // of the text size.
        SizePerUnit = Fonts::kCapitalHeight / static_cast<float>(face->glyph->metrics.horiBearingY);
    }

    // Face and Tables read from these bytes without copying them. Declared first, they are
    // destroyed after Face.
    std::string Bytes;
    Owned<FT_Face, FT_Done_Face> Face;
    stbtt_fontinfo Tables{};
    float SizePerUnit = 0;
    std::unordered_map<char32_t, Glyph> Glyphs;
    std::unordered_map<uint64_t, float> Kernings;
};

/// Takes the figures that are as tall as capitals where the font's usual ones are not: a short 1 reads as a letter.
FT_UInt GlyphIndexOf(FT_Face face, char32_t code) {
    constexpr std::array kLiningFigures = {"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                           "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};
    const FT_UInt lining = code >= U'0' && code <= U'9' ? FT_Get_Name_Index(face, kLiningFigures[code - U'0']) : 0;
    // Index 0 is FreeType's answer for a missing name or character, which Find takes as a sign to
    // try another font.
    return lining != 0 ? lining : FT_Get_Char_Index(face, code);
}

GlyphCoverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{.Size = {bitmap.width, bitmap.rows}, .TopLeft = {glyph.left, glyph.top}};
    for (ptrdiff_t row = 0; row < coverage.Size.y; ++row) {
        // Rows are copied one by one because pitch, the distance between them in memory, can
        // exceed the width.
        const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        coverage.Pixels.insert(coverage.Pixels.end(), start, start + bitmap.width);
    }
    return coverage;
}

}  // namespace

struct Fonts::Library {
    Library() {
        FT_Library library = nullptr;
        FT_Stroker stroker = nullptr;
        if (FT_Init_FreeType(&library) == 0) FT_Stroker_New(library, &stroker);
        FreeType.reset(library);
        Stroker.reset(stroker);
        if (!stroker) throw std::bad_alloc();
    }

    FontFile& operator[](Typeface face) {
        const auto index = static_cast<size_t>(face);
        if (!Files[index]) Files[index] = std::make_unique<FontFile>(FreeType.get(), kFontFiles[index]);
        return *Files[index];
    }

    // Members are destroyed in reverse order, so the fonts and the stroker go before the library
    // they were made with.
    Owned<FT_Library, FT_Done_FreeType> FreeType;
    Owned<FT_Stroker, FT_Stroker_Done> Stroker;
    std::array<std::unique_ptr<FontFile>, kFontFiles.size()> Files;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

Glyph Fonts::Find(Typeface face, char32_t code) {
    // Files are held by pointer, so this reference stays good while the loop opens other fonts.
    auto& known = (*library_)[face].Glyphs;
    if (const auto found = known.find(code); found != known.end()) return found->second;

    for (const Typeface candidate : {face, Typeface::Body, Typeface::Heading}) {
        const FontFile& file = (*library_)[candidate];
        const FT_UInt index = GlyphIndexOf(file.Face.get(), code);
        if (index == 0 || FT_Load_Glyph(file.Face.get(), index, FT_LOAD_NO_SCALE) != 0) continue;
        const float advance = static_cast<float>(file.Face->glyph->metrics.horiAdvance) * file.SizePerUnit;
        const float scale = code == U'▲' || code == U'▼' ? kTriangleScale : 1;
        // Stored under the face that was asked for, while the Glyph names the font that has the
        // shape. Rasterise and Kerning go by the latter.
        return known[code] = {candidate, index, advance * scale, scale};
    }
    // The search for the question mark itself ends with an empty Glyph, which stops the recursion.
    return code == U'?' ? Glyph{} : Find(face, U'?');
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    if (left.Face != right.Face) return 0;
    FontFile& file = (*library_)[left.Face];
    // The order of the pair counts. A kerning of zero is stored too, so each pair is looked up in
    // the font once.
    const auto [entry, isNew] = file.Kernings.try_emplace(uint64_t{left.Index} << 32 | right.Index);
    if (isNew) {
        const int units =
            stbtt_GetGlyphKernAdvance(&file.Tables, static_cast<int>(left.Index), static_cast<int>(right.Index));
        entry->second = static_cast<float>(units) * file.SizePerUnit;
    }
    return entry->second;
}

GlyphCoverage Fonts::Rasterise(const Glyph& glyph, float pixelSize, float outlinePixels) {
    const FontFile& file = (*library_)[glyph.Face];
    FT_Face face = file.Face.get();
    // Continuing the example with 2048 units per em, a text size of 20 gives an em of 20.48 pixels
    // and capitals of 14.4, which is 0.72 of 20.
    const float emPixels = pixelSize * glyph.Scale * file.SizePerUnit * static_cast<float>(face->units_per_EM);
    FT_Glyph shape = nullptr;
    // A resolution of 0 means 72 dpi, at which a point is a pixel. FT_Get_Glyph takes the shape
    // out of the face, so it can be changed and must be released here.
    if (FT_Set_Char_Size(face, 0, ToFixedPoint(emPixels), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outlinePixels > 0) {
        FT_Stroker stroker = library_->Stroker.get();
        FT_Stroker_Set(stroker, ToFixedPoint(outlinePixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone is a filled shape, grown by the outline on every side.
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Takes ownership only now, since the calls above may replace `shape`. If rendering failed it
    // is still an outline, so it is released but not read as a bitmap.
    const Owned<FT_Glyph, FT_Done_Glyph> owned(shape);
    return rendered ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphCoverage{};
}

}  // namespace tavo::ui
