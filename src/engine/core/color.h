/*
 * Holds a colour as four floats, with arithmetic that treats alpha like the other channels.
 * Nothing is clamped, so sums and differences may leave 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tavo {

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, 128 / 255 = 0.502 and 0. Bits above the lowest 24 are dropped, so they
        // can't carry alpha.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB", upper case.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Vector3 Rgb() const { return {R, G, B}; }
    constexpr Vector4 Rgba() const { return {R, G, B, A}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    // Scales alpha too; to dim a colour but keep it opaque, follow with WithAlpha.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Black underneath: halfway from here to kWhite is a half-transparent grey. Fading in from
// kWhite.WithAlpha(0) stays white.
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tavo
