#pragma once

#include <span>

#include "engine/render/frame/frame_plan.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/overlay.h"

namespace tavo::gl {

/// Draws an overlay list: first what lies in the world, through each view, then what is in screen space.
class OverlayPainter {
public:
    /// `target` must be bound.
    void Paint(const OverlayList& list, std::span<const ViewPlan> views, const RenderTarget& target);
    /// Frees what was uploaded for textures that are gone.
    void Sweep() { textures_.Sweep(); }

private:
    void PaintBatch(const OverlayList::Batch& batch, const Matrix4& toClipSpace);

    Program program_{"overlay.vert", "overlay.frag"};
    TextureCache textures_{TextureCache::Alpha::Premultiplied};
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

}  // namespace tavo::gl
