#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/overlay.h"

namespace tavo::gl {

/// Draws an overlay list over the whole of a target.
class OverlayPainter {
public:
    /// `target` must be bound.
    void Paint(const OverlayList& list, const RenderTarget& target);
    /// Frees what was uploaded for textures that are gone.
    void Sweep() { textures_.Sweep(); }

private:
    void PaintBatch(const OverlayList::Batch& batch);

    Program program_{"overlay.vert", "overlay.frag"};
    TextureCache textures_{TextureCache::Alpha::Premultiplied};
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

}  // namespace tavo::gl
