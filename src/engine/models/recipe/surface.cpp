/*
 * Turns a shape's polygons into the vertices, indices and skin weights of a mesh. AddSurface
 * measures the shape untransformed, then moves it into the model's space and has SurfaceWriter
 * write it face by face. The colour gradient and the UVs are read in the shape's own space, ground
 * shading and bone weights in the model's. JoinSurfaces packs several such meshes into one,
 * keeping indices and skin entries in step with the vertices.
 */
#include "engine/models/recipe/surface.h"

#include <algorithm>
#include <unordered_map>

#include "engine/models/recipe/shape_reader.h"

namespace tavo {
namespace {

constexpr float kLeastArea = 1e-9f;

// `stops` must not be empty. Stops at 0 and 2 give a point at 0.5 the weights 0.75 and 0.25.
// Beyond either end both entries name the same bone, so the split between them makes no
// difference.
BoneWeights WeightsAt(const std::vector<BoneStop>& stops, float at) {
    const auto next = std::ranges::find_if(stops, [at](const BoneStop& stop) { return stop.At > at; });
    const BoneStop& low = next == stops.begin() ? *next : *(next - 1);
    const BoneStop& high = next == stops.end() ? low : *next;
    const float share = InverseLerp(low.At, high.At, at);
    return {{static_cast<uint8_t>(low.Bone), static_cast<uint8_t>(high.Bone)}, {1 - share, share}};
}

class SurfaceWriter {
public:
    SurfaceWriter(MeshData& mesh, const Solid& solid, const Matrix4& toModel, const SurfaceStyle& style, uint64_t seed)
        : mesh_(mesh), style_(style), extent_(solid.Extent()), toShape_(glm::inverse(toModel)), seed_(seed) {}

    void Write(const Solid& placed) {
        // Sums the unit normals of the faces that meet at a place, so a small face counts as much
        // as a large one. The sums must be complete before the first face is written.
        for (const Face& face : placed.Faces) {
            if (!style_.Smooth) break;
            const Vector3 normal = Normalized(AreaVector(face.Corners));
            for (const Vector3 corner : face.Corners) normals_.try_emplace(PlaceKey(corner), 0).first->second += normal;
        }
        for (const Face& face : placed.Faces) {
            if (glm::length(AreaVector(face.Corners)) < kLeastArea) continue;
            WriteFace(face, 1);
            if (style_.DoubleSided) WriteFace(face, -1);
        }
    }

private:
    void WriteFace(const Face& face, float side) {
        // Each face gets vertices of its own, even where neighbours coincide, so tones and flat
        // normals end at its border.
        const auto first = static_cast<uint32_t>(mesh_.Vertices.size());
        const Vector3 normal = Normalized(AreaVector(face.Corners));
        // Faces of one patch draw the same tone; a Vary of 0.1 puts it between 0.9 and 1.1.
        const float tone = 1 + Random(MixSeed(seed_, face.Patch)).Range(-style_.Vary, style_.Vary);
        Vector3 middle(0);
        for (const Vector3 corner : face.Corners) middle += corner / static_cast<float>(face.Corners.size());

        for (uint32_t i = 0; i < face.Corners.size(); ++i) {
            const Vector3 corner = face.Corners[i];
            Vertex vertex = VertexAt(corner, tone * (face.Shades.empty() ? 1 : face.Shades[i]));
            vertex.Uv = UvAt(corner, middle);
            vertex.Surface.Edge = Pixel::Channel(face.IsEdge ? 1 : 0);
            const Vector3 rounded = style_.Smooth ? Normalized(normals_.at(PlaceKey(corner))) : Vector3(0);
            vertex.Normal = (rounded == Vector3(0) ? normal : rounded) * side;
            mesh_.Vertices.push_back(vertex);
            if (!style_.Bones.empty()) mesh_.Skin.push_back(WeightsAt(style_.Bones, corner[style_.BoneAxis]));

            // The triangles fan out from corner 0: a quad gives (0, 1, 2) and (0, 2, 3). Slivers
            // are left out, such as those from the doubled corners at a ball's poles, but their
            // vertices stay.
            if (i < 2 ||
                glm::length(glm::cross(face.Corners[i - 1] - face.Corners[0], corner - face.Corners[0])) < kLeastArea)
                continue;
            // The back of a double-sided face swaps the last two indices, so its winding agrees
            // with the negated normal.
            mesh_.Indices.insert(mesh_.Indices.end(),
                                 {first, first + (side > 0 ? i - 1 : i), first + (side > 0 ? i : i - 1)});
        }
    }

    Vector3 InShape(Vector3 point) const { return toShape_ * Vector4(point, 1); }

    Vertex VertexAt(Vector3 point, float tone) const {
        const float height = InverseLerp(extent_.Min.y, extent_.Max.y, InShape(point).y);
        const Color color = Lerp(style_.Tint, style_.Top.value_or(style_.Tint), height);
        Vertex vertex{
            .Position = point, .Color = Pixel::From((color * tone).WithAlpha(color.A)), .Surface = style_.Surface};
        // With the default ground values, a point at height 0.35 gets 0.5 * 0.45 = 0.225.
        vertex.Surface.Occlusion = Pixel::Channel(InverseLerp(style_.GroundHeight, 0, point.y) * style_.GroundShade);
        // White cannot be brightened, so on a painted slot the lighter faces lean to the detail colour instead.
        if (tone > 1)
            vertex.Surface.Detail = std::max(vertex.Surface.Detail, Pixel::Channel((tone - 1) * kDetailPerTone));
        return vertex;
    }

    /// A wrapped face keeps to the side of the seam on which its `middle` lies.
    Vector2 UvAt(Vector3 point, Vector3 middle) const {
        const Vector3 local = InShape(point);
        float across = InverseLerp(extent_.Max.x, extent_.Min.x, local.x);
        if (style_.WrapsUv) {
            const float heading = std::remainder(Yaw(InShape(middle)), 360.0f);
            // Measures the corner's heading from the middle's, so no face spans the whole texture.
            // With the middle at 170 degrees, a corner at -170 counts as 190 and is clamped to 0,
            // instead of landing at 0.97 on the far side.
            across = Clamp01(0.5f - (heading + std::remainder(Yaw(local) - heading, 360.0f)) / 360);
        }
        return style_.Uv.Min + style_.Uv.Size() * Vector2(across, InverseLerp(extent_.Min.y, extent_.Max.y, local.y));
    }

    static constexpr float kDetailPerTone = 5;

    MeshData& mesh_;
    const SurfaceStyle& style_;
    Bounds extent_;
    Matrix4 toShape_;
    uint64_t seed_;
    std::unordered_map<uint64_t, Vector3> normals_;
};

}  // namespace

void AddSurface(MeshData& mesh, Solid solid, const Matrix4& toModel, const SurfaceStyle& style, uint64_t seed) {
    // A matrix that flattens space has no inverse, and the writer needs one to get back to the
    // shape's space.
    if (glm::determinant(toModel) == 0) return;
    // Must come before Transform, because the constructor takes the extent of the solid as it
    // stands.
    SurfaceWriter writer(mesh, solid, toModel, style, seed);
    solid.Transform(toModel);
    writer.Write(solid);
}

MeshData JoinSurfaces(const std::vector<MeshData>& parts, const Matrix4& matrix) {
    MeshData joined;
    for (const MeshData& part : parts) {
        const auto first = static_cast<uint32_t>(joined.Vertices.size());
        joined.SubMeshes.push_back(
            {static_cast<uint32_t>(joined.Indices.size()), static_cast<uint32_t>(part.Indices.size())});
        // A part counts from its own first vertex: its index 3 becomes 43 after 40 earlier
        // vertices.
        for (const uint32_t index : part.Indices) joined.Indices.push_back(first + index);
        joined.Vertices.insert(joined.Vertices.end(), part.Vertices.begin(), part.Vertices.end());
        // Skin runs parallel to the vertices, so parts with and without skin must not be mixed.
        joined.Skin.insert(joined.Skin.end(), part.Skin.begin(), part.Skin.end());
    }
    for (Vertex& vertex : joined.Vertices) {
        vertex.Position = matrix * Vector4(vertex.Position, 1);
        // Normals keep their unit length only because the matrix is rigid.
        vertex.Normal = glm::mat3(matrix) * vertex.Normal;
    }
    return joined;
}

}  // namespace tavo
