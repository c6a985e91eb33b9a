/*
 * Builds the solid for one entry of a recipe's shapes, in the shape's own space. ReadShape runs
 * the steps: ShapeReader finds the shape's key and calls the matching maker, which reads its
 * options through the scope; the solid is then centred and jittered if asked. Coarse detail drops
 * bevels and lowers divisions on the way. An entry without a shape key, such as a group, yields
 * nothing.
 */
#include "engine/models/recipe/shape_reader.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/core/numbers.h"
#include "engine/models/shapes/shapes.h"

namespace tavo {
namespace {

class ShapeReader {
public:
    ShapeReader(const DataNode& shape, const Scope& scope, ModelDetail detail)
        : shape_(shape), scope_(scope), coarse_(detail == ModelDetail::Coarse) {}

    std::optional<Solid> Read() const {
        using Maker = Solid (ShapeReader::*)(const DataNode&) const;
        // The first key in table order wins, so an entry with both "box" and "ball" becomes a box.
        // A new shape needs a row here, a larger array size and its key among the fields that the
        // model builder allows.
        static constexpr std::array<std::pair<std::string_view, Maker>, 11> kMakers{
            {{"box", &ShapeReader::Box},
             {"panel", &ShapeReader::Panel},
             {"cylinder", &ShapeReader::Cylinder},
             {"lathe", &ShapeReader::Lathe},
             {"ball", &ShapeReader::Ball},
             {"blob", &ShapeReader::Blob},
             {"extrude", &ShapeReader::Extrusion},
             {"tube", &ShapeReader::Tube},
             {"beam", &ShapeReader::Beam},
             {"roof", &ShapeReader::Roof},
             {"faces", &ShapeReader::Faces}}};
        for (const auto& [key, make] : kMakers) {
            if (const std::optional<DataNode> value = shape_.Find(key)) return (this->*make)(*value);
        }
        return std::nullopt;
    }

private:
    float Option(std::string_view key, float fallback) const { return scope_.Number(shape_, key, fallback); }
    Vector2 Pair(std::string_view key, float fallback) const {
        return shape_.Has(key) ? Vector2(scope_.Vector(shape_[key], 2)) : Vector2(fallback);
    }
    float Bevel() const { return coarse_ ? 0 : Option("bevel", 0); }
    float Arc() const { return Option("arc", 360); }
    int Divisions(std::string_view key, int fallback, int least) const {
        const int count = scope_.Count(shape_, key, fallback, least);
        // Coarse detail keeps two thirds, but does not go below `least` + 2 unless the count was
        // already lower. With a least of 3, 8 sides become 5, while 4 stay 4.
        return coarse_ ? std::min(count, std::max(least + 2, count * 2 / 3)) : count;
    }

    OpenSides Open() const {
        constexpr std::array<std::string_view, 6> kNames{"left", "right", "bottom", "top", "back", "front"};
        OpenSides sides;
        std::istringstream words(shape_.Get<std::string>("omit", ""));
        for (std::string word; words >> word;) {
            const auto index = std::ranges::find(kNames, word) - kNames.begin();
            if (index == std::ssize(kNames)) shape_["omit"].Fail("unknown side \"" + word + "\"");
            // The names are ordered in pairs by axis, the lower side first: "top" has index 3 and
            // opens side 1 of axis 1. Reordering `kNames` would open the wrong sides.
            sides.Open[index / 2][index % 2] = true;
        }
        return sides;
    }

    template <class Point>
    std::vector<Point> Points(const DataNode& list, size_t least, float fourth = 0) const {
        constexpr size_t kMost = Point::length();
        std::vector<Point> points;
        for (const DataNode& item : list.Items()) {
            // A point takes as many numbers as it has components, except that a Vector4 may leave
            // out the last, which is then `fourth`.
            points.emplace_back(scope_.Numbers(item, std::min<size_t>(kMost, 3), kMost, Vector4(fourth)));
        }
        if (points.size() < least) list.Fail("too few points");
        return points;
    }

    Solid Scaled(Solid solid, const DataNode& radii) const {
        // The radii act as scale factors about the origin, and a single number serves all three
        // axes.
        solid.Transform(ComposeMatrix(Vector3(0), kNoRotation, scope_.Vector(radii, 3)));
        return solid;
    }

    Solid Box(const DataNode& size) const {
        return Shapes::Box(scope_.Vector(size, 3), Bevel(), Pair("taper", 1), Open());
    }

    Solid Panel(const DataNode& value) const {
        // Only the width is halved, as the panel is centred in x and stands on y = 0: [2, 3]
        // reaches from -1 to 1 and from 0 to 3.
        const Vector2 size = Vector2(scope_.Vector(value, 2)) * Vector2(0.5f, 1);
        Solid solid;
        solid.AddFacing(kForward, {{-size.x, 0, 0}, {size.x, 0, 0}, {size.x, size.y, 0}, {-size.x, size.y, 0}});
        return solid;
    }

    Solid Cylinder(const DataNode& value) const {
        // The third number is the radius at the head. The -1 marks it as missing, so that 0 can
        // still be given for a pointed top; without it the head is as wide as the foot.
        const Vector4 size = scope_.Numbers(value, 2, 3, Vector4(-1));
        const Vector2 foot(size.x, 0);
        const Vector2 head(size.z < 0 ? size.x : size.z, size.y);
        const OpenSides open = Open();
        // An open end has no edge to bevel. Elsewhere the bevel stops at the radius, or the
        // profile would cross the axis.
        const float low = open.Bottom() ? 0 : std::min(Bevel(), foot.x);
        const float high = open.Top() ? 0 : std::min(Bevel(), head.x);
        // From bottom to top: radius 1, height 2 and bevel 0.1 give (0.9, 0), (1, 0.1), (1, 1.9)
        // and (0.9, 2).
        const std::array profile{foot - Vector2(low, 0), foot + Vector2(0, low), head - Vector2(0, high),
                                 head - Vector2(high, 0)};
        return Shapes::Lathe(profile, Divisions("sides", 8, 3), Arc(), open);
    }

    Solid Lathe(const DataNode& profile) const {
        return Shapes::Lathe(Points<Vector2>(profile, 2), Divisions("sides", 8, 3), Arc(), Open());
    }

    Solid Ball(const DataNode& radii) const {
        return Scaled(Shapes::Ball(Divisions("sides", 8, 3), Divisions("rings", 5, 2), Arc()), radii);
    }

    Solid Blob(const DataNode& radii) const {
        constexpr int kMostDivisions = 3;
        // Coarse detail takes one division away. The clamp below turns the -1 that comes from 0
        // back into 0, and also caps what a recipe asks for at 3.
        const int divisions = scope_.Count(shape_, "divide", 0, 0) - (coarse_ ? 1 : 0);
        return Scaled(Shapes::Blob(std::clamp(divisions, 0, kMostDivisions)), radii);
    }

    Solid Extrusion(const DataNode& outline) const {
        return Shapes::Extrusion(Points<Vector2>(outline, 3), Option("depth", 0.1f), Bevel(), Open());
    }

    Solid Tube(const DataNode& path) const {
        // The fourth number of a point is its own radius; points without one use "radius", or 0.05
        // if that is missing too.
        return Shapes::Tube(Points<Vector4>(path, 2, Option("radius", 0.05f)), Divisions("sides", 6, 3), Open());
    }

    /// Its depth stays as near to z as it can, so that a brace lies flat on a wall that faces +z.
    Solid Beam(const DataNode& value) const {
        // Only the first two points are used.
        const std::vector<Vector3> ends = Points<Vector3>(value, 2);
        const Vector3 along = Normalized(ends[1] - ends[0]);
        // For a beam that runs almost along z the cross product with kForward would shrink to
        // nothing, so the up axis takes over. The factor `along.z` flips it with the direction,
        // which gives the same `across` whichever end comes first.
        const Vector3 across = Normalized(glm::cross(along, std::abs(along.z) > 0.999f ? -kUp * along.z : kForward));
        const Vector2 thick = Pair("thick", 0.1f);
        Solid solid =
            Shapes::Box({thick.x, glm::distance(ends[0], ends[1]), thick.y}, Bevel(), Pair("taper", 1), Open());
        // The columns are the box's new axes and origin: x goes across, y runs along the beam, z
        // is perpendicular to both, and the origin moves to the first end.
        solid.Transform(
            {Vector4(across, 0), Vector4(along, 0), Vector4(glm::cross(across, along), 0), Vector4(ends[0], 1)});
        return solid;
    }

    Solid Roof(const DataNode& size) const {
        using enum Shapes::RoofKind;
        Shapes::RoofPlan plan{.Size = scope_.Vector(size, 3),
                              .Overhang = Option("overhang", 0.2f),
                              .Thickness = Option("thick", 0.07f),
                              .Curve = Option("curve", 0.15f),
                              .Rows = scope_.Count(shape_, "rows", 4, 1),
                              .IsTiled = !coarse_,
                              .Seed = scope_.Seed()};
        if (plan.Size.x <= 0 || plan.Size.z <= 0) size.Fail("expected a positive width and depth");
        // The kind has to be known before the tiles and rows below, since both depend on it.
        if (const std::optional<DataNode> kind = shape_.Find("kind")) {
            plan.Kind =
                kind->AsOneOf<Shapes::RoofKind>({{"gable", Gable}, {"hip", Hip}, {"cone", Cone}, {"shed", Shed}});
        }
        // For a cone the tiles go round it like sides, so at least 3 are needed and coarse detail
        // lowers them. The other kinds accept a single one and keep their count.
        plan.Tiles = plan.Kind == Cone ? Divisions("tiles", 8, 3) : scope_.Count(shape_, "tiles", 5, 1);
        // From afar only the flare of a hip or a cone shows in the outline.
        if (coarse_) plan.Rows = std::min(plan.Rows, plan.Kind == Hip || plan.Kind == Cone ? 2 : 1);
        return Shapes::Roof(plan);
    }

    Solid Faces(const DataNode& list) const {
        Solid solid;
        // An empty list leaves a solid without faces, which ReadShape reports as no shape.
        for (const DataNode& face : list.Items()) solid.Add(Points<Vector3>(face, 3));
        return solid;
    }

    const DataNode& shape_;
    const Scope& scope_;
    bool coarse_;
};

/// The offset follows from the place, so corners that meet stay together.
void Jitter(Solid& solid, Vector3 reach, uint64_t seed) {
    for (Face& face : solid.Faces) {
        for (Vector3& corner : face.Corners) {
            // Seeded with the corner's place before it moves. The braces below fix the order of
            // the three draws as x, y, z, so equal places get equal offsets.
            Random chance(MixSeed(seed, PlaceKey(corner)));
            corner += reach * Vector3{chance.Range(-1.0f, 1.0f), chance.Range(-1.0f, 1.0f), chance.Range(-1.0f, 1.0f)};
        }
    }
}

}  // namespace

uint64_t PlaceKey(Vector3 point) {
    // No round number, or the coordinates that people write would lie on the steps between keys.
    constexpr float kKeysPerUnit = 997.31f;
    uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis)
        key = MixSeed(key, static_cast<uint64_t>(ToInt64(std::round(point[axis] * kKeysPerUnit))));
    return key;
}

std::optional<Solid> ReadShape(const DataNode& shape, const Scope& scope, ModelDetail detail) {
    std::optional<Solid> solid = ShapeReader(shape, scope, detail).Read();
    if (!solid || solid->Faces.empty()) return std::nullopt;
    if (scope.Number(shape, "centre", 0) != 0) {
        // Brings the middle of the height to y = 0 and leaves x and z alone: a solid from 0 to 2
        // moves down by 1.
        solid->Transform(ComposeMatrix(-kUp * solid->Extent().Centre().y, kNoRotation, Vector3(1)));
    }
    // Comes after the centring, because the offsets depend on where the corners are, and jittered
    // corners would change the extent that the centring measures.
    if (shape.Has("jitter")) Jitter(*solid, scope.Vector(shape["jitter"], 3), scope.Seed());
    return solid;
}

}  // namespace tavo
