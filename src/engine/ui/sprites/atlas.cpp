/*
 * Rasterises glyphs and vector drawings on first request, packs them into shared square pages and
 * remembers where they went. Both Find methods round the wanted size to a step, look that up, and
 * on a miss get pixels from Fonts or from the SVG text that SpriteLibrary keeps. Add then places
 * the picture on the first page with room. The caches point into the pages, so Trim drops both
 * together, and Stage::Draw calls it before painting.
 */
#include "engine/ui/sprites/atlas.h"

#include <algorithm>
#include <array>
#include <cmath>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/core/numbers.h"
#include "engine/render/picture_formats.h"
#include "engine/scene/engine.h"
#include "engine/ui/sprites/sprite_library.h"

namespace tavo::ui {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMostPages = 4;
constexpr int kRim = 1;
constexpr int kLongestDrawingSide = kPageSide - 8;
constexpr float kLongestExactSide = 160;
constexpr float kSizesPerDoubling = 4;
constexpr float kGlyphSizesPerPixel = 4;

/// Icons get their exact size; larger drawings one of a few, as they take long to rasterise.
int DrawingSide(float pixels) {
    // Rounds up to a quarter of a doubling: 200 pixels has a log2 of 7.64, which becomes 7.75 and
    // so a side of 215. A drawing that grows smoothly thus needs four sizes for each doubling.
    if (pixels > kLongestExactSide) {
        pixels = std::exp2(std::ceil(std::log2(pixels) * kSizesPerDoubling) / kSizesPerDoubling);
    }
    return std::clamp(ToInt32(std::round(pixels)), 2, kLongestDrawingSide);
}

/// `picture` with its outermost pixels repeated around it, so that filtering does not reach a neighbour.
Picture WithRim(const Picture& picture) {
    Picture framed(picture.Width() + 2 * kRim, picture.Height() + 2 * kRim);
    for (int y = 0; y < framed.Height(); ++y) {
        const std::span<const Pixel> from = picture.Row(std::clamp(y - kRim, 0, picture.Height() - 1));
        const std::span<Pixel> to = framed.Row(y);
        std::ranges::copy(from, to.begin() + kRim);
        to.front() = from.front();
        to.back() = from.back();
    }
    return framed;
}

/// White, with a clear margin of a pixel that keeps its edges smooth when it is turned or scaled.
Picture PictureOf(const GlyphCoverage& coverage) {
    Picture picture(coverage.Size.x + 2, coverage.Size.y + 2, Pixel::From(kWhite.WithAlpha(0)));
    auto alpha = coverage.Pixels.begin();
    // Coverage comes top row first, while row 0 of a picture is its bottom, so the rows are filled
    // from Size.y down to 1.
    for (int y = coverage.Size.y; y > 0; --y) {
        for (int x = 1; x <= coverage.Size.x; ++x) picture.At(x, y).A = *alpha++;
    }
    return picture;
}

}  // namespace

// Must stay where it was made, since Packer points into Nodes and patches point to Sheet; hence
// the unique_ptr in pages_.
struct Atlas::Page {
    Page() { stbrp_init_target(&Packer, kPageSide, kPageSide, Nodes.data(), kPageSide); }

    std::optional<Patch> TryAdd(const Picture& framed) {
        stbrp_rect place{.w = framed.Width(), .h = framed.Height()};
        if (!stbrp_pack_rects(&Packer, &place, 1)) return std::nullopt;
        Sheet.SetBlock(place.x, place.y, framed);
        const Vector2 min(place.x + kRim, place.y + kRim);
        const Vector2 size(place.w - 2 * kRim, place.h - 2 * kRim);
        return Patch{&Sheet, Rect::At(min / Sheet.Size(), size / Sheet.Size())};
    }

    Texture Sheet{Picture(kPageSide, kPageSide)};
    stbrp_context Packer{};
    std::array<stbrp_node, kPageSide> Nodes{};
};

Atlas::Atlas() = default;

Atlas::~Atlas() = default;

const Patch& Atlas::White() {
    if (!white_.Source) white_ = Add(Picture(1, 1, kWhitePixel));
    return white_;
}

const Patch& Atlas::Stroke() {
    if (stroke_.Source) return stroke_;
    Picture band(1, kStrokeRows, kWhitePixel);
    band.At(0, 0).A = band.At(0, kStrokeRows - 1).A = 0;
    return stroke_ = Add(band);
}

const GlyphPatch& Atlas::Find(const Glyph& glyph, float pixelSize, float outlinePixels) {
    // Kept in quarter pixels: 13.3 becomes 53 and is rasterised at 13.25. Fonts gets the rounded
    // value, so requests that share a key share a picture.
    const auto size = SaturateTo<uint16_t>(std::round(pixelSize * kGlyphSizesPerPixel));
    const auto outline = SaturateTo<uint8_t>(std::round(outlinePixels * kGlyphSizesPerPixel));
    const uint64_t key =
        uint64_t{glyph.Index} << 32 | uint64_t{size} << 16 | uint64_t{outline} << 8 | static_cast<uint64_t>(glyph.Face);
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (!isNew) return entry->second;

    const GlyphCoverage coverage = EngineState<Fonts>().Rasterise(glyph, static_cast<float>(size) / kGlyphSizesPerPixel,
                                                                  static_cast<float>(outline) / kGlyphSizesPerPixel);
    // The empty entry stays in the map, so a glyph without pixels, such as a space, is not
    // rasterised again.
    if (coverage.Pixels.empty()) return entry->second;
    const Picture picture = PictureOf(coverage);
    // The lower left corner, margin included: 8 by 12 pixels with TopLeft (2, 10) start at (1,
    // -3).
    const Vector2 min(coverage.TopLeft.x - 1, coverage.TopLeft.y - coverage.Size.y - 1);
    return entry->second = {Add(picture), Rect::At(min, Vector2(picture.Width(), picture.Height()))};
}

Patch Atlas::Find(const Sprite& sprite, float magnification) {
    const std::string* drawing = EngineState<SpriteLibrary>().DrawingOf(sprite);
    if (!drawing) return {sprite.Source.get(), sprite.Uv()};

    const Vector2 size = sprite.Size();
    const int side = DrawingSide(std::max(size.x, size.y) * magnification);
    const auto [entry, isNew] = drawings_[&sprite].try_emplace(side);
    if (!isNew) return entry->second;

    const bool wide = size.x >= size.y;
    const std::optional<Picture> picture = RasteriseSvg(*drawing, wide ? side : 0, wide ? 0 : side);
    // A drawing that cannot be rasterised is stored as one pixel, so it is not tried again until a
    // Trim.
    if (!picture || picture->IsEmpty()) return entry->second = Add(Picture(1, 1));
    // The picture's size is rounded up to whole pixels at the right and the bottom.
    const Vector2 drawn = size * (static_cast<float>(side) / std::max(size.x, size.y));
    // A 300 by 100 sprite shown at a third is 100 by 33.3 pixels; in a picture 34 rows high used.y
    // is 0.98, and the lowest 2 percent are left out.
    const Vector2 used = glm::min(drawn / Vector2(picture->Width(), picture->Height()), 1.0f);
    return entry->second = Add(*picture).Part({0, 1 - used.y}, {used.x, 1});
}

void Atlas::Trim() {
    if (pages_.size() <= kMostPages) return;
    pages_.clear();
    white_ = stroke_ = {};
    glyphs_.clear();
    drawings_.clear();
}

Patch Atlas::Add(const Picture& picture) {
    const Picture framed = WithRim(picture);
    for (const auto& page : pages_) {
        if (const std::optional<Patch> patch = page->TryAdd(framed)) return *patch;
    }
    // A picture too large even for an empty page yields a Patch without a Source.
    return pages_.emplace_back(std::make_unique<Page>())->TryAdd(framed).value_or(Patch{});
}

}  // namespace tavo::ui
