/*
 * Packs the shape drawings into one square grid of equal cells and tells callers which cell and
 * which part of the texture belongs to a name. Construction lists and sorts the file names and
 * fixes the grid size, while the pixels come later from a callback handed to the texture. A cell
 * number is an index into the sorted names, so painting, lookup and rectangles must share the same
 * order and column count.
 */
#include "engine/effects/shape_atlas.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/render/picture_formats.h"

namespace tavo {
namespace {

constexpr std::string_view kShapeFolder = "effects/shapes";
constexpr int kShapePixels = 160;
/// Around each shape its outermost pixels are repeated, so that filtering never reaches a neighbour.
constexpr int kGutterPixels = 8;
constexpr int kCellPixels = kShapePixels + 2 * kGutterPixels;

// Cells run row by row: with 3 columns, cell 5 is column 2 of row 1, so its corner is (352, 176).
glm::ivec2 CellCorner(int cell, int columns) {
    return glm::ivec2(cell % columns, cell / columns) * kCellPixels;
}

void PaintCell(const Picture& shape, glm::ivec2 corner, Picture& sheet) {
    for (int y = 0; y < kCellPixels; ++y) {
        for (int x = 0; x < kCellPixels; ++x) {
            // Clamping makes the gutter: x from 0 to 7 repeats shape column 0, x = 8 is the real
            // column 0, and x from 168 on repeats column 159.
            const Pixel pixel = shape.At(std::clamp(x - kGutterPixels, 0, shape.Width() - 1),
                                         std::clamp(y - kGutterPixels, 0, shape.Height() - 1));
            const Color color = pixel.ToColor();
            // The colour channels are scaled by alpha, but alpha itself is stored unscaled.
            sheet.At(corner.x + x, corner.y + y) = Pixel::From((color * color.A).WithAlpha(color.A));
        }
    }
}

Picture PaintSheet(const std::vector<std::string>& names, int columns) {
    Picture sheet(columns * kCellPixels, columns * kCellPixels);
    for (int cell = 0; const std::string& name : names) {
        const Picture shape = LoadSvg(fmt::format("{}/{}.svg", kShapeFolder, name), kShapePixels, kShapePixels);
        PaintCell(shape, CellCorner(cell++, columns), sheet);
    }
    return sheet;
}

}  // namespace

ShapeAtlas::ShapeAtlas() {
    // With an error code, a folder that cannot be opened lists as empty instead of throwing.
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath(kShapeFolder), missing)) {
        if (file.path().extension() == ".svg") names_.push_back(file.path().stem());
    }
    // Directory order is unspecified, so sorting keeps cell numbers stable. The grid then grows to
    // the smallest square that fits: 10 shapes take 4 columns.
    std::ranges::sort(names_);
    while (std::cmp_less(columns_ * columns_, names_.size())) ++columns_;

    const int side = columns_ * kCellPixels;
    // The names and column count are captured by value, so painting does not depend on this object
    // still being alive.
    const auto paint = [names = names_, columns = columns_] { return PaintSheet(names, columns); };
    sheet_ = std::make_shared<Texture>(side, side, paint, Sampling{.Mipmaps = true});
}

std::optional<int> ShapeAtlas::Find(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end()) return std::nullopt;
    return static_cast<int>(found - names_.begin());
}

// The rectangle is inset by the gutter and covers just the shape's own pixels.
Rect ShapeAtlas::Uv(int cell) const {
    const Vector2 corner = CellCorner(cell, columns_) + kGutterPixels;
    return Rect::At(corner / sheet_->Size(), Vector2(kShapePixels) / sheet_->Size());
}

}  // namespace tavo
