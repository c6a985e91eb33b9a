#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace tavo {

/// An sRGB colour with straight alpha, a byte a channel.
struct Pixel {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    /// 0..1 as a byte; what lies outside is clamped, and NaN is 0.
    static constexpr uint8_t Channel(float value) {
        return static_cast<uint8_t>((value > 0 ? std::min(value, 1.0f) : 0.0f) * 254.999f + 0.5f);
    }
    static constexpr Pixel From(Color color) {
        return {Channel(color.R), Channel(color.G), Channel(color.B), Channel(color.A)};
    }
    constexpr Color ToColor() const {
        const auto unit = [](uint8_t channel) { return static_cast<float>(channel) / 255.0f; };
        return {unit(R), unit(G), unit(B), unit(A)};
    }

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// A block of pixels, counted from the bottom left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in main memory, the bottom row first. Whatever part of a block lies outside the picture is left out.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }

    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }
    std::span<Pixel> Row(int y) { return Pixels().subspan(Index(0, y), width_); }
    std::span<const Pixel> Row(int y) const { return Pixels().subspan(Index(0, y), width_); }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }

    /// A copy of `block`; clear where it lies outside.
    Picture GetBlock(PixelRect block) const;
    /// Replaces pixels by those of `source`, whose bottom left corner goes to (x, y).
    void SetBlock(int x, int y, const Picture& source);
    /// Lays `source` over the pixels by its alpha: colour = a × source + (1 − a) × own, alpha = a + (1 − a) × own.
    void BlendBlock(int x, int y, const Picture& source);

    /// Half as wide and high, each pixel the mean of four by their alpha.
    Picture Halved() const;

    bool operator==(const Picture&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace tavo
