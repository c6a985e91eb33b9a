/*
 * Turns a recipe into a flat list of nodes that carry mesh surfaces. The constructor puts in the
 * bones and then walks the shapes: AddShapes passes each entry to AddCopies, which calls AddShape
 * for each copy and mirror image, and groups, parts and other models lead back to AddShapes. What
 * a shape inherits travels down in a Place that is copied on the way, so siblings do not affect
 * each other, while `nodes_` collects the result. Bones have to be complete before the first
 * shape, because FindBone expects them directly behind the root.
 */
#include "engine/models/recipe/model_builder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/skeleton.h"
#include "engine/models/recipe/placement.h"

namespace tavo {
namespace {

// A field that one of the readers learns to take, here, in the placement or in the shape reader,
// has to be listed here as well.
void CheckShapeFields(const DataNode& shape) {
    // clang-format off
    shape.AllowOnly({
        "box", "panel", "cylinder", "lathe", "ball", "blob", "extrude", "tube", "beam", "roof", "faces",
        "shapes", "part", "model", "with",
        "bevel", "taper", "omit", "sides", "arc", "rings", "divide", "depth", "radius", "thick",
        "kind", "overhang", "rows", "tiles", "curve", "centre", "jitter",
        "if", "scale", "turn", "at", "each", "repeat", "radial", "mirror", "node", "hidden",
        "color", "top", "vary", "smooth", "double", "shine", "glow", "night", "material", "detail", "ground",
        "fine", "coarse", "bone", "along", "uv"});
    // clang-format on
}

/// `matrix` without its scale, and without a mirroring.
Matrix4 RigidPart(const Matrix4& matrix) {
    // Only the translation and the y and z columns are read; the x column is left out, and the
    // matrix is put together again with a scale of 1.
    return ComposeMatrix(matrix[3], LookRotation(matrix[2], Normalized(matrix[1])), Vector3(1));
}

void ReadGround(const DataNode& value, const Scope& scope, SurfaceStyle& style) {
    // A single number fills both values: "ground": 0.5 means a height of 0.5 and a shade of 0.5.
    const Vector4 ground = scope.Vector(value, 2);
    style.GroundHeight = ground.x;
    style.GroundShade = ground.y;
}

}  // namespace

ModelBuilder::ModelBuilder(const Recipe& recipe, const Scope& scope, ModelDetail detail)
    : recipe_(recipe), detail_(detail) {
    for (const DataNode& bone : recipe.Bones) {
        AddBone(bone, scope, false);
        if (bone.Get("mirror", false)) AddBone(bone, scope, true);
    }
    Place place{.Source = &recipe};
    if (boneCount_ > 0) place.Style.Bones = {BoneStop{}};
    place.Style.Surface.Glow = Pixel::Channel(recipe.Glow);
    if (recipe.Ground) ReadGround(*recipe.Ground, scope, place.Style);
    if (recipe.File.Has("shapes")) AddShapes(recipe.File["shapes"], scope, place);
}

void ModelBuilder::AddBone(const DataNode& bone, const Scope& scope, bool otherSide) {
    bone.AllowOnly({"parent", "at", "mirror"});
    if (boneCount_ == kMaxBones) bone.Fail(fmt::format("more than {} bones", kMaxBones));
    // The position is in the model's space and not relative to the parent, as it goes into ToModel
    // unchanged. The twin on the other side has its x negated.
    const Vector3 at = Vector3(scope.Vector(bone["at"], 3)) * Vector3(otherSide ? -1 : 1, 1, 1);
    // Node 0 is the root, so bone n is node n + 1. FindBone sees only the bones added so far,
    // which means a parent has to be listed before its children; that keeps each node behind its
    // parent.
    const int parent =
        bone.Has("parent") ? 1 + FindBone(bone["parent"].As<std::string>(), otherSide, bone["parent"]) : 0;
    nodes_.push_back(
        {otherSide ? OnOtherSide(bone.Key()) : bone.Key(), parent, ComposeMatrix(at, kNoRotation, Vector3(1))});
    ++boneCount_;
}

int ModelBuilder::FindBone(const std::string& name, bool otherSide, const DataNode& field) const {
    // Later nodes lie outside this span, so a named node may share its name with a bone without
    // being taken for it.
    const auto bones = std::span(nodes_).subspan(1, boneCount_);
    const auto found = std::ranges::find(bones, otherSide ? OnOtherSide(name) : name, &DraftNode::Name);
    if (found == bones.end()) field.Fail(fmt::format("unknown bone \"{}\"", name));
    return static_cast<int>(found - bones.begin());
}

void ModelBuilder::AddShapes(const DataNode& list, const Scope& scope, const Place& place) {
    // AddShape raises the depth, so plain nested groups count towards the limit too, not just
    // parts.
    if (place.Depth > kMaxRecipeDepth) list.Fail("parts contain each other in a ring");
    uint64_t number = 0;
    for (const DataNode& shape : list.Items()) {
        CheckShapeFields(shape);
        // Each entry gets its own seed from its position in the list. Appending an entry leaves
        // the chance of the earlier ones alone; inserting one changes it for those behind.
        AddCopies(shape, scope.Inner(number++), place);
    }
}

void ModelBuilder::AddCopies(const DataNode& shape, const Scope& scope, const Place& place) {
    const bool isArray = shape.Has("each") || shape.Has("repeat") || shape.Has("radial");
    const std::vector<Matrix4> copies = ReadCopies(shape, scope);
    uint64_t number = 0;
    for (const Vector3 image : ReadMirrors(shape)) {
        for (size_t i = 0; i < copies.size(); ++i) {
            // The number goes up before "if" is tested, so a skipped copy does not shift the seeds
            // of the others. With "mirror": "x" and three copies the numbers run from 0 to 5,
            // while `i` runs from 0 to 2 twice.
            Scope inner = scope.Inner(number++);
            // Without an array of its own a shape keeps seeing the `i` of a group around it.
            if (isArray) inner.Set("i", static_cast<float>(i));
            if (inner.Number(shape, "if", 1) == 0) continue;
            Place copy = place;
            // Applied from right to left: the shape's own placement, then the copy, then the
            // mirroring. A shape at x = 1 in a copy moved by 2 stands at 3, and its image at -3.
            copy.ToModel *= ComposeMatrix(Vector3(0), kNoRotation, image) * copies[i] * ReadPlacement(shape, inner);
            // Toggled rather than set, so a mirroring in x inside another one leads back to the
            // first side.
            copy.IsOtherSide ^= image.x < 0;
            AddShape(shape, inner, std::move(copy));
        }
    }
}

void ModelBuilder::AddShape(const DataNode& shape, const Scope& scope, Place place) {
    ++place.Depth;
    // Being left out is inherited, so a shape inside a group that is left out cannot come back in.
    place.IsLeftOut |= scope.Number(shape, detail_ == ModelDetail::Coarse ? "fine" : "coarse", 0) != 0;
    ReadPaint(shape, scope, place);
    // Has to run before OpenNode, which hangs the node on the bone read here and then clears the
    // bones. After it, a shape with both "bone" and "node" would be refused.
    ReadSkin(shape, scope, place);
    if (shape.Has("node")) OpenNode(shape, scope, place);
    if (shape.Has("shapes")) AddShapes(shape["shapes"], scope, place);
    if (shape.Has("part") || shape.Has("model")) AddReference(shape, scope, place);
    if (place.IsLeftOut) return;

    if (std::optional<Solid> solid = ReadShape(shape, scope, detail_)) {
        // Taken only after the children are done, because they may add to `nodes_` and move its
        // elements. Slot 0 is for "plain", and the recipe's materials follow from 1.
        std::vector<MeshData>& surfaces = nodes_[place.Node].Surfaces;
        surfaces.resize(recipe_.Materials.size() + 1);
        AddSurface(surfaces[place.Style.Material], std::move(*solid), place.ToModel, place.Style, scope.Seed());
    }
}

void ModelBuilder::AddReference(const DataNode& shape, const Scope& scope, Place place) {
    Scope inner = scope.Inner(0);
    // Arguments are read in the caller's scope, so "size": "size*2" doubles the caller's size
    // instead of referring to itself.
    for (const DataNode& argument : shape.Items("with")) inner.Set(argument.Key(), scope.Value(argument));
    if (shape.Has("model")) {
        // `other` lives until AddShapes returns, which is as long as `place.Source` points to it.
        // Its parts and parameters are used, but material names are still looked up in `recipe_`.
        const Recipe other(LoadRecipeFile(shape["model"].As<std::string>()));
        SetDefaults(inner, other.Parameters);
        place.Source = &other;
        AddShapes(other.File["shapes"], inner, place);
        return;
    }
    const auto name = shape["part"].As<std::string>();
    // Looked up in the recipe that the shape came from, so a model brought in by "model" finds its
    // own parts.
    const auto part = std::ranges::find(place.Source->Parts, name, &DataNode::Key);
    if (part == place.Source->Parts.end()) shape["part"].Fail(fmt::format("unknown part \"{}\"", name));
    part->AllowOnly({"params", "shapes"});
    SetDefaults(inner, part->Items("params"));
    AddShapes((*part)["shapes"], inner, place);
}

void ModelBuilder::OpenNode(const DataNode& shape, const Scope& scope, Place& place) {
    const auto name = shape["node"].As<std::string>();
    // Inside a shape that names a bone, the node hangs on the first of its bones, with 1 added for
    // the root. The stop that the constructor sets does not count, since NamesBone is still false
    // there.
    const int parent = place.Style.Bones.empty() || !place.NamesBone ? place.Node : 1 + place.Style.Bones.front().Bone;
    place.Node = static_cast<int>(nodes_.size());
    place.Style.Bones.clear();
    nodes_.push_back({place.IsOtherSide ? OnOtherSide(name) : name, parent, RigidPart(place.ToModel),
                      scope.Number(shape, "hidden", 0) != 0});
}

void ModelBuilder::ReadPaint(const DataNode& shape, const Scope& scope, Place& place) const {
    SurfaceStyle& style = place.Style;
    if (const std::optional<DataNode> material = shape.Find("material")) {
        const auto name = material->As<std::string>();
        const auto slot = std::ranges::find(recipe_.Materials, name, &DataNode::Key);
        if (slot == recipe_.Materials.end() && name != "plain")
            material->Fail(fmt::format("unknown material \"{}\"", name));
        style.Material = name == "plain" ? 0 : 1 + static_cast<int>(slot - recipe_.Materials.begin());
    }
    // A new colour or material starts afresh: the inherited top colour goes, and a material
    // without a colour gets white. "top" is therefore read afterwards.
    if (shape.Has("color") || shape.Has("material")) {
        style.Tint = shape.Has("color") ? scope.ColorOf(shape["color"]) : kWhite;
        style.Top.reset();
    }
    if (shape.Has("top")) style.Top = scope.ColorOf(shape["top"]);
    if (shape.Has("ground")) ReadGround(shape["ground"], scope, style);
    style.Vary = scope.Number(shape, "vary", style.Vary);
    style.Smooth = scope.Number(shape, "smooth", style.Smooth ? 1 : 0) != 0;
    style.DoubleSided = scope.Number(shape, "double", style.DoubleSided ? 1 : 0) != 0;
    for (const auto& [key, channel] : {std::pair{"shine", &Finish::Shine},
                                       {"glow", &Finish::Glow},
                                       {"night", &Finish::NightGlow},
                                       {"detail", &Finish::Detail}}) {
        // Channels that the shape does not mention keep what the group gave them.
        if (shape.Has(key)) style.Surface.*channel = Pixel::Channel(scope.Number(shape[key]));
    }
    if (const std::optional<DataNode> uv = shape.Find("uv")) {
        const std::vector<DataNode> items = uv->Items();
        if (items.size() != 4 && items.size() != 5) uv->Fail("expected 4 or 5 numbers");
        style.Uv = {{scope.Number(items[0]), scope.Number(items[1])}, {scope.Number(items[2]), scope.Number(items[3])}};
        // Four numbers switch wrapping off again, even where the group had it on.
        style.WrapsUv = items.size() == 5 && scope.Number(items[4]) != 0;
    }
}

void ModelBuilder::ReadSkin(const DataNode& shape, const Scope& scope, Place& place) const {
    if (shape.Has("along")) place.Style.BoneAxis = shape["along"].AsOneOf<int>({{"x", 0}, {"y", 1}, {"z", 2}});
    const std::optional<DataNode> bone = shape.Find("bone");
    if (!bone) return;
    if (place.Node != 0) bone->Fail("what is inside a node cannot be skinned");

    std::vector<BoneStop> stops;
    if (bone->IsText()) {
        stops.push_back({FindBone(bone->As<std::string>(), place.IsOtherSide, *bone)});
    } else {
        // Mirroring in x negates positions along x only. Stops at 0.2 and 0.6 become -0.2 and
        // -0.6, which reverses their order, so the sorting below has to come after this.
        const float side = place.IsOtherSide && place.Style.BoneAxis == 0 ? -1 : 1;
        for (const DataNode& stop : bone->Items())
            stops.push_back({FindBone(stop.Key(), place.IsOtherSide, stop), scope.Number(stop) * side});
    }
    if (stops.empty()) bone->Fail("expected a bone");
    std::ranges::sort(stops, {}, &BoneStop::At);
    place.Style.Bones = std::move(stops);
    place.NamesBone = true;
}

}  // namespace tavo
