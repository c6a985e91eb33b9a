/*
 * Runs a frame through its render targets: the views are painted into a scene target, resolved,
 * smoothed into a frame target of the final size and covered by the overlay. The frame target
 * keeps its content between calls, which is what Present and ReadFrame work from. Pictures drawn
 * on the side have a target of their own and so leave the frame alone, but share the scene
 * painter. Lazy textures are painted before any target is begun.
 */
#include "engine/render/gl/device.h"

#include "engine/core/log.h"
#include "engine/render/gl/overlay_painter.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/scene_painter.h"

namespace tavo::gl {
namespace {

/// A lazy texture may paint itself by drawing, which it cannot do in the middle of another pass.
void PaintLazyTextures(const ViewPlan& view) {
    for (const std::vector<DrawCall>* calls : {&view.Shadows, &view.Opaque, &view.Transparent}) {
        for (const DrawCall& call : *calls) {
            for (const Material::Property& property : call.Look->Properties()) {
                const auto* texture = std::get_if<TexturePtr>(&property.Content);
                // The pixels themselves are not used; asking for them makes the texture paint
                // itself now. Empty texture properties are passed over.
                if (texture && *texture) (*texture)->Pixels();
            }
        }
    }
}

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Device::Objects {
    ScenePainter Scene;
    OverlayPainter Overlay;
    Program Smoothing{"screen.vert", "smooth_edges.frag"};
    VertexArray NoVertices;
    RenderTarget SceneTarget{RenderTarget::Depth::With};
    RenderTarget PictureTarget{RenderTarget::Depth::With};
    RenderTarget FrameTarget{RenderTarget::Depth::Without};
    // With 0 samples this matches no request for one or more, so the first such request is worked
    // out and not answered from the empty LastOffered.
    RenderQuality LastWanted{.Samples = 0};
    RenderQuality LastOffered;
    bool ToldShortfall = false;

    // The frame target must be bound and the scene target resolved, for the texture read here is
    // the resolved one. Blending and culling may be left on by earlier drawing. The depth test
    // needs no switching off, since it passes everywhere on a target without a depth buffer.
    void SmoothSceneIntoFrame() const {
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        SceneTarget.BindAsTexture(0);
        Smoothing.Use();
        const Vector2 texel = 1.0f / Vector2(SceneTarget.Size());
        glUniform2f(Smoothing.Location("uTexel"), texel.x, texel.y);
        glBindVertexArray(NoVertices.Id());
        // No attributes are fed: the vertex shader has only the index of each of the three corners
        // to go by. OpenGL ES still wants a vertex array bound, and an empty one keeps out what
        // others have set up.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
};

Device::Device() : objects_(std::make_unique<Objects>()) {}

Device::~Device() = default;

RenderQuality Device::Offered(const RenderQuality& wanted) {
    // The driver is asked only when the wish changes; repeated calls with the same one get the
    // remembered answer.
    if (wanted == objects_->LastWanted) return objects_->LastOffered;
    RenderQuality offered = wanted;
    offered.Samples = OfferedSamples(wanted.Samples);
    offered.Shadows.MapSide = OfferedTextureSide(wanted.Shadows.MapSide);
    // The flag is exchanged only once there is a shortfall, so a request that is met in full does
    // not use up the single warning.
    if (offered != wanted && !std::exchange(objects_->ToldShortfall, true)) {
        Log::Warning("The graphics driver offers {} samples a pixel and shadow maps of {}, where {} and {} were asked",
                     offered.Samples, offered.Shadows.MapSide, wanted.Samples, wanted.Shadows.MapSide);
    }
    objects_->LastWanted = wanted;
    return objects_->LastOffered = offered;
}

void Device::DrawFrame(std::span<const ViewPlan> views, const OverlayList& overlay, glm::ivec2 sceneSize,
                       glm::ivec2 frameSize, int samples) {
    // All textures come before the first Begin, those of the overlay too, because painting one may
    // bind another framebuffer.
    for (const ViewPlan& view : views) PaintLazyTextures(view);
    for (const OverlayList::Batch& batch : overlay.Batches()) {
        if (batch.Source) batch.Source->Pixels();
    }

    // Without views the scene target and the smoothing are skipped, and the overlay lies on plain
    // black.
    if (views.empty()) {
        objects_->FrameTarget.Begin(frameSize);
        ClearToBlack();
    } else {
        objects_->SceneTarget.Begin(sceneSize, samples);
        ClearToBlack();
        // The colour is cleared once, ahead of the loop, so later views are laid over earlier
        // ones.
        for (const ViewPlan& view : views) objects_->Scene.Paint(view, objects_->SceneTarget);
        objects_->SceneTarget.Resolve();
        objects_->FrameTarget.Begin(frameSize);
        objects_->SmoothSceneIntoFrame();
    }
    objects_->Overlay.Paint(overlay, objects_->FrameTarget);
    // Swept once a frame, after the last drawing. DrawPicture does not sweep, so what it uploads
    // stays at least until the next frame.
    objects_->Scene.Sweep();
    objects_->Overlay.Sweep();
}

void Device::Present(const Rect& place) const {
    objects_->FrameTarget.CopyToWindow(place);
}

Picture Device::ReadFrame() const {
    return objects_->FrameTarget.Read();
}

Picture Device::DrawPicture(const ViewPlan& view, glm::ivec2 size) {
    PaintLazyTextures(view);
    objects_->PictureTarget.Begin(size);
    objects_->Scene.Paint(view, objects_->PictureTarget);
    return objects_->PictureTarget.Read();
}

}  // namespace tavo::gl
