/*
 * Turns terrain heights into a picture of signed distances to the shore, positive over water and
 * negative on land. FindShore collects the points where the depth changes sign between
 * neighbouring pixels, ShorePoints spreads the nearest of them over the grid, and Next writes the
 * distances beside those of the map before.
 */
#include "engine/terrain/coast_map.h"

#include <vector>

namespace tavo {
namespace {

constexpr float kCoastTexel = 0.5f;
// Stands for no shore known yet: it is so far off that a real crossing replaces it.
constexpr float kNowhere = 1e6f;

/// For each pixel, the nearest point of the shore that is known so far, in pixels.
class ShorePoints {
public:
    explicit ShorePoints(Vector2Int size)
        : size_(size), nearest_(static_cast<size_t>(size.x) * size.y, Vector2(kNowhere)) {}

    float DistanceAt(Vector2Int pixel) const { return glm::distance(nearest_[IndexOf(pixel)], Vector2(pixel)); }

    void Offer(Vector2Int pixel, Vector2 point) {
        Vector2& known = nearest_[IndexOf(pixel)];
        const auto squared = [from = Vector2(pixel)](Vector2 to) { return glm::dot(to - from, to - from); };
        if (squared(point) < squared(known)) known = point;
    }

    /// Hands the points on from pixel to pixel, up and to the right for a `direction` of 1 and back for -1.
    void Spread(int direction) {
        // The sweeps leave out the outermost pixels, so that all four neighbours read below lie
        // inside the grid.
        const Vector2Int start = direction > 0 ? Vector2Int(1) : size_ - 2;
        for (int y = 0; y < size_.y - 2; ++y) {
            for (int x = 0; x < size_.x - 2; ++x) {
                const Vector2Int pixel = start + Vector2Int(x, y) * direction;
                // These are the neighbours that this sweep has already passed. Going up, pixel (5,
                // 5) takes points from (4, 5), (4, 4), (5, 4) and (6, 4); going back, from their
                // mirror images.
                for (const Vector2Int back :
                     {Vector2Int(1, 0), Vector2Int(1, 1), Vector2Int(0, 1), Vector2Int(-1, 1)}) {
                    Offer(pixel, nearest_[IndexOf(pixel - back * direction)]);
                }
            }
        }
    }

private:
    size_t IndexOf(Vector2Int pixel) const { return static_cast<size_t>(pixel.y) * size_.x + pixel.x; }

    Vector2Int size_;
    std::vector<Vector2> nearest_;
};

ShorePoints FindShore(Vector2Int size, const auto& depthAt) {
    ShorePoints shore(size);
    for (int y = 0; y < size.y - 1; ++y) {
        for (int x = 0; x < size.x - 1; ++x) {
            const Vector2Int pixel(x, y);
            const float here = depthAt(pixel);
            for (const Vector2Int next : {Vector2Int(x + 1, y), Vector2Int(x, y + 1)}) {
                const float there = depthAt(next);
                if ((here > 0) == (there > 0)) continue;
                // The depth is taken as linear between the two pixels: 1 here and -3 there put the
                // shore a quarter of the way along. Only one of them is above 0, so the divisor
                // cannot be 0.
                const Vector2 crossing = Lerp(Vector2(pixel), Vector2(next), here / (here - there));
                shore.Offer(pixel, crossing);
                shore.Offer(next, crossing);
            }
        }
    }
    // The third sweep hands on what the backward one brought.
    for (const int direction : {1, -1, 1}) shore.Spread(direction);
    return shore;
}

}  // namespace

CoastMap CoastMap::Next(const TerrainData& terrain, float waterLevel) const {
    const SampleArea shaped = terrain.ShapedArea();
    if (shaped.IsEmpty()) return {};
    // Whole units on every side make a whole number of texels. Land from 10.3 to 20.7 gives an
    // area from -6 to 37, which is 86 pixels.
    const Rect area{glm::floor(Vector2(shaped.First) * terrain.Spacing()) - kOpenSea,
                    glm::ceil(Vector2(shaped.Last) * terrain.Spacing()) + kOpenSea};
    const Vector2Int size = area.Size() / kCoastTexel;
    const auto placeOf = [&](Vector2Int pixel) { return area.Min + (Vector2(pixel) + 0.5f) * kCoastTexel; };
    const auto depthAt = [&](Vector2Int pixel) {
        const Vector2 place = placeOf(pixel);
        const bool onTerrain = Rect{Vector2(0), Vector2(terrain.Size().x)}.Contains(place);
        return waterLevel - (onTerrain ? terrain.HeightAt(place) : 0);
    };
    const ShorePoints shore = FindShore(size, depthAt);

    CoastMap next{area, Picture(size.x, size.y)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The depth lends only its sign. Four pixels out on the water are 2 units, which is
            // about 0.15 on the red scale and 0.625 on the green one.
            const float distance = std::copysign(shore.DistanceAt({x, y}) * kCoastTexel, depthAt({x, y}));
            // Looked up by world point, since the map before may cover another area; a point
            // outside it reads as white, the open sea.
            const Pixel before = At(placeOf({x, y}));
            next.Distances.At(x, y) = {Pixel::Channel(InverseLerp(kInland, kOpenSea, distance)),
                                       Pixel::Channel(InverseLerp(kInland, kSurf, distance)), before.R, before.G};
        }
    }
    return next;
}

Pixel CoastMap::At(Vector2 point) const {
    if (!Area.Contains(point)) return kWhitePixel;
    const Vector2Int pixel = (point - Area.Min) / kCoastTexel;
    return Distances.At(pixel.x, pixel.y);
}

}  // namespace tavo
