/*
 * Keeps a vertex array and buffers for each mesh it is asked to bind, uploading when a mesh is new
 * or its revision has changed. The vertex array remembers the mesh's attributes and index buffer,
 * so a later Bind only has to point the instance attributes at the wanted place. Entries are keyed
 * by the mesh's address but trust only their reference to it, which Sweep also uses to find the
 * copies to drop.
 */
#include "engine/render/gl/mesh_cache.h"

#include <cstddef>

#include "engine/render/frame/frame_plan.h"

namespace tavo::gl {
namespace {

/// The locations that assets/shaders/vertex.glsl declares.
enum Attribute : GLuint {
    kPosition,
    kNormal,
    kUv,
    kColor,
    kFinish,
    kGlow,
    kSubMesh,
    kBones,
    kWeights,
    kRows,
    // The three rows take a location each, 9 to 11, so this is 12 and kDetail is 15: all sixteen
    // are in use. A new attribute has to share a location, as the lightmap's does.
    kCustom = kRows + 3,
    kTint,
    kBase,
    kDetail,
    kAttributeCount,
    // No mesh is both skinned and lightmapped, and sixteen locations are all that is promised.
    kLightmapUv = kWeights,
};

// Both the vertex array and the vertex buffer must be bound, for each call records the buffer
// bound at that moment.
void PointAtVertices() {
    constexpr size_t kStride = sizeof(Vertex);
    PointAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(Vertex, Position));
    PointAttribute(kNormal, 3, GL_FLOAT, kStride, offsetof(Vertex, Normal));
    PointAttribute(kUv, 2, GL_FLOAT, kStride, offsetof(Vertex, Uv));
    PointAttribute(kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, Color));
    PointAttribute(kFinish, 4, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, Surface.Detail));
    PointAttribute(kGlow, 2, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, Surface.Glow));
    PointIntegerAttribute(kSubMesh, 1, GL_UNSIGNED_SHORT, kStride, offsetof(Vertex, SubMesh));
}

// OpenGL ES 3.0 cannot start a draw at a later instance, so the start goes into the offsets: with
// `first` at 10, every attribute begins ten strides into the buffer.
void PointAtInstances(size_t first) {
    constexpr size_t kStride = sizeof(InstanceData);
    const size_t start = first * kStride;
    for (GLuint row = 0; row < 3; ++row) {
        PointAttribute(kRows + row, 4, GL_FLOAT, kStride, start + offsetof(InstanceData, Rows) + row * sizeof(Vector4));
    }
    PointAttribute(kCustom, 4, GL_FLOAT, kStride, start + offsetof(InstanceData, Custom));
    PointIntegerAttribute(kTint, kPaintSlots, GL_UNSIGNED_INT, kStride, start + offsetof(InstanceData, Tint));
    PointIntegerAttribute(kBase, kPaintSlots, GL_UNSIGNED_INT, kStride, start + offsetof(InstanceData, Base));
    PointIntegerAttribute(kDetail, kPaintSlots, GL_UNSIGNED_INT, kStride, start + offsetof(InstanceData, Detail));
}

}  // namespace

void MeshCache::Bind(const Mesh& mesh, const Buffer& instances, size_t firstInstance) {
    // Makes an empty entry, with its OpenGL objects, the first time a mesh is seen.
    Entry& entry = entries_[&mesh];
    // Bound before any upload, since the attributes and the index buffer are recorded in whichever
    // vertex array is bound.
    glBindVertexArray(entry.Layout.Id());
    // An empty reference means a new entry, or one whose mesh is gone and whose address a new mesh
    // has taken. The revisions could match by chance in that case, so they are not enough alone.
    if (!entry.Source || entry.Revision != mesh.Revision()) {
        entry.Source = mesh;
        entry.Revision = mesh.Revision();
        UploadMesh(mesh, entry);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    // Done on every call, as the buffer or the first instance may differ from last time.
    PointAtInstances(firstInstance);
}

void MeshCache::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.Source; });
}

void MeshCache::UploadMesh(const Mesh& mesh, const Entry& entry) {
    const MeshData& data = mesh.Data();
    const GLenum usage = mesh.IsDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Upload(GL_ELEMENT_ARRAY_BUFFER, entry.Indices, data.Indices, usage);
    Upload(GL_ARRAY_BUFFER, entry.Vertices, data.Vertices, usage);
    PointAtVertices();

    // An earlier revision may have had a skin or a lightmap. Both locations are turned off first,
    // so that none goes on reading a buffer that no longer fits the mesh.
    glDisableVertexAttribArray(kBones);
    glDisableVertexAttribArray(kWeights);
    // A skin takes precedence: the lightmap's coordinates share the location of the weights and
    // are ignored beside it.
    if (!data.Skin.empty()) {
        Upload(GL_ARRAY_BUFFER, entry.Skin, data.Skin, usage);
        PointIntegerAttribute(kBones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeights), offsetof(BoneWeights, Bones));
        PointAttribute(kWeights, 4, GL_FLOAT, sizeof(BoneWeights), offsetof(BoneWeights, Weights));
    } else if (!data.LightmapUvs.empty()) {
        Upload(GL_ARRAY_BUFFER, entry.LightmapUvs, data.LightmapUvs, usage);
        PointAttribute(kLightmapUv, 2, GL_FLOAT, sizeof(Vector2), 0);
    }
    // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
    for (GLuint location = kRows; location < kAttributeCount; ++location) glVertexAttribDivisor(location, 1);
}

}  // namespace tavo::gl
