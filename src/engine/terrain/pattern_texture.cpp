/*
 * Paints a picture of four patterns that tiles and shares its texture through the engine state.
 * PaintPatterns fills the three colour channels pixel by pixel and leaves alpha at 0, into which
 * PaintBlade then draws the tufts. Noise, net and blades all wrap at the borders, which repeated
 * sampling needs to show no seams.
 */
#include "engine/terrain/pattern_texture.h"

#include <vector>

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

constexpr int kPatternSide = 256;
constexpr int kNetCells = 8;
constexpr int kTufts = 46;
constexpr float kBladeLength = 7;  ///< In pixels.

float TwoOctaves(Vector2 uv, int waves) {
    const auto octave = [uv](int count) { return PerlinNoise(uv * static_cast<float>(count), count); };
    // Taking off 0.5 lets the finer octave, 9 waves to the first one's 4, lower the value as well
    // as raise it.
    return octave(waves) + (octave(waves * 2 + 1) - 0.5f) * 0.45f;
}

/// 0 on the borders between the cells around `centres`, which lie one in each square of a grid.
float NetAt(Vector2 uv, const std::vector<Vector2>& centres) {
    const Vector2 point = uv * static_cast<float>(kNetCells);
    float nearest = kNetCells;
    float second = kNetCells;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const Vector2Int square = Vector2Int(point) + Vector2Int(neighbour % 3 - 1, neighbour / 3 - 1);
        // Square -1 takes its centre from square 7, while the distance below still uses -1, so the
        // net continues across the border.
        const Vector2Int wrapped = (square + kNetCells) % kNetCells;
        const float distance = glm::distance(point, Vector2(square) + centres[wrapped.y * kNetCells + wrapped.x]);
        // This needs the old `nearest`, so it comes first. With 3 and 5 known, a distance of 2
        // makes the second 3 and then the nearest 2.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return second - nearest;
}

void PaintBlade(Picture& picture, Vector2 root, Vector2 tip) {
    const Vector2Int first = glm::floor(glm::min(root, tip) - 2.0f);
    const Vector2Int last = glm::ceil(glm::max(root, tip) + 2.0f);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // The place on the blade closest to this pixel, 0 at the root and 1 at the tip. The
            // two must differ, or this divides by 0.
            const float along = Clamp01(glm::dot(Vector2(x, y) - root, tip - root) / glm::dot(tip - root, tip - root));
            // The blade narrows: cover reaches 0 at 1.35 pixels from its line at the root and at
            // 0.65 at the tip, well within the margin of 2 above.
            const float cover = 1.35f - along * 0.7f - glm::distance(Vector2(x, y), Lerp(root, tip, along));
            uint8_t& alpha = picture.At((x + kPatternSide) % kPatternSide, (y + kPatternSide) % kPatternSide).A;
            // The larger cover wins, so crossing blades do not erase each other.
            alpha = std::max(alpha, Pixel::Channel(cover));
        }
    }
}

Picture PaintPatterns() {
    // The fixed seed repeats the same picture as long as the order of draws stays. Another number
    // of net cells would move the tufts too.
    Random random(1);
    std::vector<Vector2> centres(size_t{kNetCells} * kNetCells);
    for (Vector2& centre : centres) centre = {random.Value(), random.Value()};

    Picture picture(kPatternSide, kPatternSide);
    for (int y = 0; y < kPatternSide; ++y) {
        for (int x = 0; x < kPatternSide; ++x) {
            const Vector2 uv = Vector2(x, y) / static_cast<float>(kPatternSide);
            picture.At(x, y) = Pixel::From({TwoOctaves(uv, 4), TwoOctaves(uv, 14), NetAt(uv, centres), 0});
        }
    }
    for (int tuft = 0; tuft < kTufts; ++tuft) {
        const Vector2 root = Vector2{random.Value(), random.Value()} * static_cast<float>(kPatternSide);
        const float size = kBladeLength * random.Range(0.6f, 1.1f);
        // The outer blades start 2 pixels to the side, lean outwards by 0.4 of the size and rise
        // to 0.7 of it.
        for (const float lean : {-1.0f, 0.0f, 1.0f}) {
            const Vector2 foot = root + Vector2(lean * 2, 0);
            PaintBlade(picture, foot, foot + Vector2(lean * 0.4f, 1 - std::abs(lean) * 0.3f) * size);
        }
    }
    return picture;
}

struct SharedPatterns {
    TexturePtr Image =
        std::make_shared<Texture>(kPatternSide, kPatternSide, PaintPatterns, Sampling{.Repeat = true, .Mipmaps = true});
};

}  // namespace

TexturePtr PatternTexture() {
    return EngineState<SharedPatterns>().Image;
}

}  // namespace tavo
