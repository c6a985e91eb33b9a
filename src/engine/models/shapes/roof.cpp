/*
 * Builds gable, hip, cone and shed roofs whose underside meets the walls at y = 0. Each kind is
 * split into slopes, given as functions from (across, down) to the ground plan. AddSlope combines
 * them with the heights from TopAt and UndersideAt to lay the deck, the rims and, if asked for,
 * rows of tiles. The tiles draw their jitter from one random sequence, so the order of slopes,
 * rows and tiles decides what a seed looks like.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/random.h"
#include "engine/models/shapes/shapes.h"

namespace tavo::Shapes {
namespace {

constexpr float kUnderTileShade = 0.55f;
constexpr float kBareShade = 0.92f;
constexpr float kRimShade = 0.66f;
constexpr float kTileHeadShade = 0.8f;
constexpr float kTileFootShade = 1.06f;

/// Builds a roof slope by slope. A place on a slope is `across` it, 0..1, and `down` it: 0 at the ridge, 1 at the wall.
class Roofer {
public:
    explicit Roofer(const RoofPlan& plan) : plan_(plan), chance_(plan.Seed) {
        const Vector3 size = plan.Size;
        // `run_` is the level distance from ridge to wall, and `eave_` the `down` at which the
        // overhang ends. A gable 4 deep with an overhang of 0.5 has a run of 2 and an eave at
        // 1.25.
        run_ = plan.Kind == RoofKind::Shed ? size.z : (HasVerges() ? size.z : std::min(size.x, size.z)) / 2;
        eave_ = 1 + plan.Overhang / run_;
    }

    // Moves the solid out, so a Roofer can build only once; the && ties the call to an rvalue.
    Solid Build() && {
        const Vector2 half = Vector2(plan_.Size.x, plan_.Size.z) / 2.0f;
        if (plan_.Kind == RoofKind::Cone) {
            AddCone(half);
        } else if (plan_.Kind == RoofKind::Hip) {
            AddHips(half);
        } else {
            AddPitches(half);
        }
        return std::move(solid_);
    }

private:
    /// From (across, down) to (x, z).
    using Slope = std::function<Vector2(float, float)>;

    bool HasVerges() const { return plan_.Kind == RoofKind::Gable || plan_.Kind == RoofKind::Shed; }

    void AddPitches(Vector2 half) {
        const float reach = half.x + plan_.Overhang;
        // On a depth of 4, a gable's run of 2 puts the ridge at z = 0 and the wall at 2, while a
        // shed's run of 4 falls from -2 to 2 in a single slope.
        const auto pitch = [&](float side) {
            AddSlope([&](float across,
                         float down) { return Vector2((2 * across - 1) * reach, side * (half.y + (down - 1) * run_)); },
                     plan_.Tiles);
        };
        pitch(1);
        if (plan_.Kind == RoofKind::Shed) return;
        pitch(-1);
        AddRidge({reach, 0});
    }

    void AddHips(Vector2 half) {
        for (const Vector2 out : {Vector2(0, 1), Vector2(0, -1), Vector2(1, 0), Vector2(-1, 0)}) {
            const Vector2 along(out.y, out.x);
            // The plan's tile count applies to the sides along x, and the others get a
            // proportional number: 9 tiles on a 6 by 4 plan become 6 on the shorter sides.
            const float share = glm::length(along * half) / half.x;
            AddSlope(
                [&](float across, float down) { return (out + along * (2 * across - 1)) * (half + (down - 1) * run_); },
                std::max(1, static_cast<int>(std::min(share, 4.0f) * static_cast<float>(plan_.Tiles) + 0.5f)));
        }
        // On a square plan the slopes meet in a point, with no ridge to cover.
        if (half.x != half.y) AddRidge(half - run_);
    }

    void AddCone(Vector2 half) {
        const auto rim = [&](int side) {
            // Going back half a step turns a flat side to +z: of 8 sides, the first spans -22.5 to
            // 22.5 degrees.
            const float angle = glm::radians(360 * (static_cast<float>(side) - 0.5f) / static_cast<float>(plan_.Tiles));
            return Vector2(std::sin(angle), std::cos(angle)) * half;
        };
        for (int side = 0; side < plan_.Tiles; ++side) {
            AddSlope([&](float across, float down) { return Lerp(rim(side), rim(side + 1), across) * down; }, 1);
        }
    }

    /// Between verges the curve may not dip below the straight gable, so it only lifts the eaves.
    float Bend(float down) const {
        // Subtracting from the sag at the wall keeps the wall's height fixed. With `eave_` 1.25
        // and Curve 0.4, the sag is 0.128 at the wall and 0.2 at 0.625, so the slope dips there by
        // 0.072 of the height.
        const auto sag = [this](float at) { return 2 * plan_.Curve * at / eave_ * (1 - at / eave_); };
        const float flare = InverseLerp(0.4f, eave_, down);
        return plan_.Size.y * (HasVerges() ? plan_.Curve * flare * flare : sag(1) - sag(down));
    }
    float TopAt(float down) const { return plan_.Size.y * (1 - down) + Bend(down) + plan_.Thickness; }
    // The bend fades in from the wall to the eave, where all of it applies and the rim is exactly
    // Thickness high.
    float UndersideAt(float down) const { return plan_.Size.y * (1 - down) + Bend(down) * InverseLerp(1, eave_, down); }

    static Vector3 On(const Slope& slope, float across, float down, float y) {
        const Vector2 place = slope(across, down);
        return {place.x, y, place.y};
    }
    static Vector3 Outward(const Slope& slope) { return Normalized(On(slope, 0.5f, 1, 0) - On(slope, 0.5f, 0, 0)); }

    // Needs exactly four corners, because it supplies four shades and they are matched by
    // position.
    void AddShaded(Vector3 outward, std::vector<Vector3> corners, float shade) {
        solid_.AddFacing(outward, std::move(corners), std::vector(4, shade));
    }

    void AddSlope(const Slope& slope, int tiles) {
        const auto top = [&](float across, float down) { return On(slope, across, down, TopAt(down)); };
        const auto under = [&](float across, float down) { return On(slope, across, down, UndersideAt(down)); };
        const auto rowEdge = [this](int row) {
            return eave_ * static_cast<float>(row) / static_cast<float>(plan_.Rows);
        };
        for (int row = 0; row < plan_.Rows; ++row) {
            const float head = rowEdge(row);
            const float foot = rowEdge(row + 1);
            AddShaded(kUp, {top(0, head), top(1, head), top(1, foot), top(0, foot)},
                      plan_.IsTiled ? kUnderTileShade : kBareShade);
            if (plan_.IsTiled) AddTileRow(slope, head, foot, tiles, row % 2 == 1 && tiles > 1);
            // The slopes of hips and cones meet their neighbours at the sides, so only verges
            // leave ends to close.
            if (!HasVerges()) continue;
            for (const float end : {0.0f, 1.0f}) {
                AddShaded(kRight * (end - 0.5f), {top(end, head), top(end, foot), under(end, foot), under(end, head)},
                          kRimShade);
            }
        }
        AddShaded(Outward(slope), {top(0, eave_), top(1, eave_), under(1, eave_), under(0, eave_)}, kRimShade);
        // With no second slope behind it, a shed's high side needs a face of its own.
        if (plan_.Kind == RoofKind::Shed)
            AddShaded(-kForward, {top(0, 0), top(1, 0), under(1, 0), under(0, 0)}, kRimShade);
        if (!plan_.IsTiled) return;
        AddShaded(-kUp, {under(0, 1), under(1, 1), under(1, eave_), under(0, eave_)}, kUnderTileShade);
        if (HasVerges()) AddShaded(-kUp, {under(0, 0), under(1, 0), under(1, 1), under(0, 1)}, kUnderTileShade);
    }

    void AddTileRow(const Slope& slope, float head, float foot, int tiles, bool staggered) {
        const float width = 1 / static_cast<float>(tiles);
        const float gap = tiles > 1 ? width * 0.025f : 0;
        for (int tile = 0; tile < tiles + (staggered ? 1 : 0); ++tile) {
            // A staggered row of three starts its tiles at -1/6, 1/6, 1/2 and 5/6; clamping leaves
            // half a tile at each end.
            const float start = (static_cast<float>(tile) - (staggered ? 0.5f : 0)) * width;
            const float left = Clamp01(start);
            const float right = Clamp01(start + width);
            // The tip runs 4 to 20 percent of a row's length past the foot, so it overlaps the row
            // below.
            const float tip = foot + (foot - head) * chance_.Range(0.04f, 0.2f);
            const float lift = plan_.Thickness * chance_.Range(0.8f, 1.25f);
            const auto at = [&](float across, float down, float raised) {
                return On(slope, across, down, TopAt(down) + raised);
            };

            const Vector3 tipLeft = at(left + gap, tip, lift);
            const Vector3 tipRight = at(right - gap, tip, lift);
            // Kept as a number, since adding the next face may move the earlier ones. It gives the
            // tile's front edge the same tone as its top.
            const int patch =
                solid_
                    .AddFacing(kUp, {at(left, head, lift / 8), at(right, head, lift / 8), tipRight, tipLeft},
                               {kTileHeadShade, kTileHeadShade, kTileFootShade, kTileFootShade})
                    .Patch;
            AddShaded(Outward(slope), {tipLeft, tipRight, at(right - gap, foot, 0), at(left + gap, foot, 0)},
                      kRimShade);
            solid_.Faces.back().Patch = patch;
        }
    }

    /// `end` is (x, z) of one end of the ridge.
    void AddRidge(Vector2 end) {
        if (!plan_.IsTiled) return;
        const float side = plan_.Thickness * 2.2f;
        Solid cap =
            Box({2 * glm::length(end) + side / 2, side, side}, 0, Vector2(1, 0.55f), {.Open = {{}, {true, false}}});
        // The box stands on its base, so sinking it by 0.55 of its height hides the open bottom
        // and leaves 0.45 above the ridge.
        cap.Transform(
            ComposeMatrix(kUp * (TopAt(0) - side * 0.55f), FromEuler({0, end.y > 0 ? 90 : 0, 0}), {1, 1, 1.5f}));
        // Adding the corners afresh numbers the patches within this solid; the cap's own numbers
        // start at 0 and would repeat some already in use.
        for (Face& face : cap.Faces) solid_.Add(std::move(face.Corners)).IsEdge = true;
    }

    // Held by reference, so the plan must outlive the Roofer.
    const RoofPlan& plan_;
    Random chance_;
    float run_;
    float eave_;
    Solid solid_;
};

}  // namespace

Solid Roof(const RoofPlan& plan) {
    return Roofer(plan).Build();
}

}  // namespace tavo::Shapes
