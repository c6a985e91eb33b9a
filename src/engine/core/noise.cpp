/*
 * Blends the pull of four lattice corners into one value; a corner's gradient comes from hashing
 * its wrapped coordinates, so no state is kept between calls.
 */
#include "engine/core/noise.h"

#include <array>

#include "engine/core/numbers.h"

namespace tavo {
namespace {

constexpr float kLong = 0.92388f;
constexpr float kShort = 0.38268f;
constexpr std::array<Vector2, 8> kGradients{Vector2(kLong, kShort),  Vector2(kShort, kLong),   Vector2(-kShort, kLong),
                                            Vector2(-kLong, kShort), Vector2(-kLong, -kShort), Vector2(-kShort, -kLong),
                                            Vector2(kShort, -kLong), Vector2(kLong, -kShort)};
/// Unit gradients reach at most 0.707 either way.
constexpr float kNoiseGain = 0.75f;

Vector2 GradientAt(int64_t x, int64_t y, int period) {
    // The second modulo lifts negative indices into range: with a period of 256, -1 becomes 255. A
    // period of zero would divide by zero.
    const auto wrapped = [period](int64_t index) { return static_cast<uint32_t>((index % period + period) % period); };
    uint32_t hash = wrapped(x) * 0x9E3779B1u + wrapped(y) * 0x85EBCA77u + 0x27D4EB2Fu;
    hash = (hash ^ (hash >> 15u)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12u)) * 0x297A2D39u;
    return kGradients[hash >> 29u];
}

}  // namespace

float PerlinNoise(Vector2 point, int period) {
    const Vector2 corner = glm::floor(point);
    const Vector2 within = point - corner;
    // The corner is widened to 64 bits because ToInt32 may return the highest int, and adding 1 to
    // that would overflow.
    const auto slope = [&, x = int64_t{ToInt32(corner.x)}, y = int64_t{ToInt32(corner.y)}](int right, int up) {
        return glm::dot(GradientAt(x + right, y + up, period), within - Vector2(right, up));
    };
    // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
    const Vector2 fade = within * within * within * (within * (within * 6.0f - 15.0f) + 10.0f);
    const float value = Lerp(Lerp(slope(0, 0), slope(1, 0), fade.x), Lerp(slope(0, 1), slope(1, 1), fade.x), fade.y);
    return 0.5f + value * kNoiseGain;
}

}  // namespace tavo
