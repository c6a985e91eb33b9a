#pragma once

#include <map>
#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tavo {

/// The light that the windows and lanterns of a mesh throw on the ground around it.
struct BakedLamps {
    TexturePtr Lightmap;  ///< Shared with other meshes.
    Vector4 ScaleOffset;  ///< Where in it this light lies.
    Rect Ground;          ///< What that part covers, in the mesh's x and z.
};

/// Bakes each mesh once, and packs many into a lightmap. Reached through EngineState.
class LampBakery {
public:
    /// None for a mesh without vertices that glow at night.
    const std::optional<BakedLamps>& Bake(const MeshPtr& mesh);

    /// A level square of side 1 about the origin, for a LightmapRenderer to be scaled to BakedLamps::Ground.
    const MeshPtr& GroundMesh();

private:
    std::map<MeshPtr, std::optional<BakedLamps>> baked_;
    TexturePtr page_;
    int usedTiles_ = 0;
    MeshPtr ground_;
};

}  // namespace tavo
