#pragma once

#include <map>
#include <span>
#include <utility>

#include "engine/render/frame/frame_plan.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/texture_cache.h"

namespace tavo::gl {

/// Carries out the plan of a view: shadow map, opaque things, sky, transparent things.
class ScenePainter {
public:
    /// `target` keeps its size and samples.
    void Paint(const ViewPlan& view, RenderTarget& target);
    /// Frees what was uploaded for meshes and textures that are gone.
    void Sweep();

private:
    enum Variant : unsigned { kPlain = 0, kSkinned = 1, kPointLights = 2, kShadowPass = 4 };

    void PaintShadows(const ViewPlan& view);
    void PaintSky();
    void PaintCalls(std::span<const DrawCall> calls, unsigned variant);
    void SetUniforms(const ViewUniforms& uniforms);
    void SetProperties(const Program& program, const Material& material);
    const Program& ProgramFor(const Material& material, unsigned variant);

    std::map<std::pair<uint64_t, unsigned>, Program> programs_;
    Program sky_{"screen.vert", "sky.frag"};
    MeshCache meshes_;
    TextureCache textures_{TextureCache::Alpha::Straight};
    ShadowMap shadowMap_;
    Buffer instances_;
    Buffer uniforms_;
    VertexArray noVertices_;
};

}  // namespace tavo::gl
