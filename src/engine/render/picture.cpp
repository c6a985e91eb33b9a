/*
 * Copies, blends and shrinks blocks of pixels. The block operations share one clipping helper,
 * which finds the overlap of two pictures and hands it over row by row to a function that either
 * replaces or blends.
 */
#include "engine/render/picture.h"

#include <algorithm>

namespace tavo {
namespace {

/// Calls `copyRow(to, from)` for the rows that `source`, placed at (x, y), shares with `target`.
template <class CopyRow>
void ForSharedRows(Picture& target, int64_t x, int64_t y, const Picture& source, CopyRow copyRow) {
    // 64-bit sums keep large offsets from overflowing. A source 8 wide at x = -3 on a target 10
    // wide gives left 0 and width 5, read from source column 3 on.
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t width = std::min<int64_t>(x + source.Width(), target.Width()) - left;
    const int64_t top = std::min<int64_t>(y + source.Height(), target.Height());
    // A negative width would become a huge size in subspan. Rows need no such check, as their loop
    // then simply doesn't run.
    if (width <= 0) return;
    for (int64_t row = std::max<int64_t>(y, 0); row < top; ++row) {
        copyRow(target.Row(static_cast<int>(row)).subspan(left, width),
                source.Row(static_cast<int>(row - y)).subspan(left - x, width));
    }
}

void CopyPixels(std::span<Pixel> to, std::span<const Pixel> from) {
    std::ranges::copy(from, to.begin());
}

void BlendPixels(std::span<Pixel> to, std::span<const Pixel> from) {
    Pixel* under = to.data();
    for (const Pixel over : from) {
        if (over.A == 255) {
            *under = over;
        } else if (over.A != 0) {
            const auto mix = [alpha = over.A](unsigned top, unsigned bottom) {
                // Adding 127 rounds to the nearest value: 255 over 0 at alpha 128 is 32767 / 255,
                // which gives 128.
                return static_cast<uint8_t>((top * alpha + bottom * (255u - alpha) + 127) / 255);
            };
            *under = {mix(over.R, under->R), mix(over.G, under->G), mix(over.B, under->B), mix(255, under->A)};
        }
        ++under;
    }
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(Index(0, height_), fill) {}

Picture Picture::GetBlock(PixelRect block) const {
    Picture copy(block.Width, block.Height);
    // Seen from the copy, this picture's corner lies at minus the block's corner.
    ForSharedRows(copy, -int64_t{block.X}, -int64_t{block.Y}, *this, CopyPixels);
    return copy;
}

void Picture::SetBlock(int x, int y, const Picture& source) {
    ForSharedRows(*this, x, y, source, CopyPixels);
}

void Picture::BlendBlock(int x, int y, const Picture& source) {
    ForSharedRows(*this, x, y, source, BlendPixels);
}

Picture Picture::Halved() const {
    Picture half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            glm::ivec4 sum(0);
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
                // Weighting by alpha keeps the colour of clear pixels out of the mean: two opaque
                // red and two clear pixels give full red with alpha 510 / 4 = 127.
                sum += glm::ivec4(pixel.R, pixel.G, pixel.B, 1) * int{pixel.A};
            }
            // Four clear pixels would divide by zero; the result stays clear, as it was
            // constructed.
            if (sum.a == 0) continue;
            const glm::u8vec4 mean(glm::ivec3(sum) / sum.a, sum.a / 4);
            half.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return half;
}

}  // namespace tavo
