#pragma once

#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

namespace tavo::gl {

/// The uploaded copies of meshes.
class MeshCache {
public:
    /// Binds the mesh's vertex array, with its instances starting at `firstInstance` of `instances`.
    void Bind(const Mesh& mesh, const Buffer& instances, size_t firstInstance);
    /// Drops the copies of meshes that are gone.
    void Sweep();

private:
    struct Entry {
        Ref<const Mesh> Source;
        uint32_t Revision = 0;
        VertexArray Layout;
        Buffer Vertices;
        Buffer Indices;
        Buffer Skin;
        Buffer LightmapUvs;
    };

    static void UploadMesh(const Mesh& mesh, const Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace tavo::gl
