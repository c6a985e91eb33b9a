/*
 * Turns the placing fields of a shape into matrices and mirror scales. The three readers do not
 * depend on each other; their caller multiplies the results for each pair of image and copy.
 * ReadMirrors returns at least the shape itself, whereas ReadCopies returns nothing for a count of
 * 0, and the shape then does not appear.
 */
#include "engine/models/recipe/placement.h"

namespace tavo {
namespace {

Matrix4 MovedAndTurned(Vector3 offset, float yaw) {
    return ComposeMatrix(offset, FromEuler({0, yaw, 0}), Vector3(1));
}

/// The count of an array, which is the value itself or the first of its list.
int ArrayCount(const DataNode& array, const Scope& scope) {
    return scope.Count(array.IsList() ? array.Items().front() : array, 0);
}

}  // namespace

Matrix4 ReadPlacement(const DataNode& shape, const Scope& scope) {
    Vector3 angles(0);
    if (const std::optional<DataNode> turn = shape.Find("turn")) {
        // A single number turns about the up axis only, unlike "at" and "scale", where it stands
        // for all three axes.
        angles = turn->IsList() ? Vector3(scope.Vector(*turn, 3)) : kUp * scope.Number(*turn);
    }
    const Vector3 at = shape.Has("at") ? Vector3(scope.Vector(shape["at"], 3)) : Vector3(0);
    const Vector3 scale = shape.Has("scale") ? Vector3(scope.Vector(shape["scale"], 3)) : Vector3(1);
    return ComposeMatrix(at, FromEuler(angles), scale);
}

std::vector<Matrix4> ReadCopies(const DataNode& shape, const Scope& scope) {
    const int arrays = int{shape.Has("each")} + int{shape.Has("repeat")} + int{shape.Has("radial")};
    if (arrays == 0) return {Matrix4(1)};
    if (arrays > 1) shape.Fail("only one of each, repeat and radial; use a group for the other");

    std::vector<Matrix4> copies;
    for (const DataNode& item : shape.Items("each")) {
        const Vector4 place = scope.Numbers(item, 3, 4);
        // The optional fourth number is the yaw and is 0 when left out.
        copies.push_back(MovedAndTurned(place, place.w));
    }
    if (const std::optional<DataNode> repeat = shape.Find("repeat")) {
        // The list is a count and a step: [3, 2, 0, 0] puts copies at x = 0, 2 and 4. A bare count
        // leaves them all in one place, to be told apart by formulas that use `i`.
        const Vector4 given = repeat->IsList() ? scope.Numbers(*repeat, 4, 4) : Vector4(0);
        for (int i = 0, count = ArrayCount(*repeat, scope); i < count; ++i) {
            copies.push_back(MovedAndTurned(Vector3(given.y, given.z, given.w) * static_cast<float>(i), 0));
        }
    }
    if (const std::optional<DataNode> radial = shape.Find("radial")) {
        // A bare 6 spreads the copies over the full circle in steps of 60 degrees, while [3, 20]
        // gives 0, 20 and 40.
        const float step = radial->IsList() ? scope.Numbers(*radial, 2, 2).y : 360 / scope.Number(*radial);
        for (int i = 0, count = ArrayCount(*radial, scope); i < count; ++i) {
            copies.push_back(MovedAndTurned(Vector3(0), step * static_cast<float>(i)));
        }
    }
    return copies;
}

std::vector<Vector3> ReadMirrors(const DataNode& shape) {
    std::vector<Vector3> images{Vector3(1)};
    for (const char axis : shape.Get<std::string>("mirror", "")) {
        // Each letter doubles the images, so more than 4 means that three letters are used up.
        if (axis < 'x' || axis > 'z' || images.size() > 4) shape["mirror"].Fail("expected some of x, y and z");
        // The count is taken before the loop because the list grows inside it. "xz" gives (1, 1,
        // 1), (-1, 1, 1), (1, 1, -1) and (-1, 1, -1).
        for (size_t i = 0, count = images.size(); i < count; ++i) {
            images.push_back(images[i]);
            images.back()[axis - 'x'] *= -1;
        }
    }
    return images;
}

}  // namespace tavo
