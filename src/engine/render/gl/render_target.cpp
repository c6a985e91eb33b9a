/*
 * Manages the framebuffers that are drawn to and later read as textures. A render target draws
 * straight into its texture, or with several samples into renderbuffers that Resolve averages into
 * that texture; reading, sampling and copying to the window all use the texture. Storage is made
 * anew only when a size or sample count changes. The shadow map is a depth-only counterpart, and
 * the functions at the end fit wishes to the driver's limits.
 */
#include "engine/render/gl/render_target.h"

#include <algorithm>
#include <array>

#include "engine/render/frame/frame_plan.h"

namespace tavo::gl {
namespace {

void BindTextureTo(int unit, const TextureObject& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

/// Gives `texture` its storage and attaches it to the bound framebuffer.
void AttachNewStorage(const TextureObject& texture, GLenum attachment, GLenum format, glm::ivec2 size) {
    BindTextureTo(0, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

void DrawToAllOf(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // A scissor left on would limit clears and blits as well as drawing.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

RenderTarget::RenderTarget(Depth depth) : hasDepth_(depth == Depth::With) {}

void RenderTarget::Begin(glm::ivec2 size, int samples) {
    const bool resized = std::exchange(size_, size) != size;
    // The exchange stands first because `||` skips its right side: the other way round, a resize
    // would leave the old sample count in place.
    if ((std::exchange(samples_, samples) != samples) || resized) Allocate();
    DrawToAllOf(multisampled_ ? multisampled_->Drawn.Id() : framebuffer_.Id(), size);
}

void RenderTarget::Allocate() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    color_ = {};
    AttachNewStorage(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size_);
    // framebuffer_ is still bound, so deleting its depth buffer also detaches it. Otherwise one of
    // the old size could stay attached when changing to several samples.
    depth_.reset();
    multisampled_.reset();
    // With several samples, the depth buffer belongs to the multisampled framebuffer alone, as
    // only colour is resolved.
    if (samples_ > 1) {
        Multisampled& drawn = multisampled_.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, drawn.Drawn.Id());
        glBindRenderbuffer(GL_RENDERBUFFER, drawn.Color.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawn.Color.Id());
        if (!hasDepth_) return;
        glBindRenderbuffer(GL_RENDERBUFFER, drawn.Depth.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawn.Depth.Id());
    } else if (hasDepth_) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.emplace().Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_->Id());
    }
}

void RenderTarget::Confine(const Rect& fractions) const {
    // Both edges are rounded, not the size, so neighbours meet without gap or overlap: 100 pixels
    // split at a third give 0 to 33 and 33 to 100.
    const glm::ivec2 min(glm::round(fractions.Min * Vector2(size_)));
    const glm::ivec2 size = glm::ivec2(glm::round(fractions.Max * Vector2(size_))) - min;
    glViewport(min.x, min.y, size.x, size.y);
    glScissor(min.x, min.y, size.x, size.y);
    // glClear heeds the scissor but not the viewport, so a view on part of the target needs both.
    SetEnabled(GL_SCISSOR_TEST, size != size_);
}

// Must follow the drawing and precede any use of the texture. With one sample there is nothing to
// do, as the texture was drawn to directly.
void RenderTarget::Resolve() const {
    if (!multisampled_) return;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->Drawn.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Id());
    // Resolving samples requires equal rectangles and matching formats, which is why both sides
    // are GL_RGBA8 of the same size.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The samples are cleared before they are drawn again, so a tiled graphics card need not write them out.
    const std::array<GLenum, 2> spent{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, hasDepth_ ? 2 : 1, spent.data());
}

void RenderTarget::BindAsTexture(int unit) const {
    BindTextureTo(unit, color_);
}

// Waits until the graphics card has finished drawing. OpenGL delivers the bottom row first.
Picture RenderTarget::Read() const {
    Picture picture(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void RenderTarget::CopyToWindow(const Rect& place) const {
    const glm::ivec2 min(place.Min);
    const glm::ivec2 max(place.Max);
    // Framebuffer 0 is the window. With the scissor off, the clear blackens all of it, including
    // any borders around `place`.
    DrawToAllOf(0, max);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // DrawToAllOf has bound the window for reading as well, so the source must be bound after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBlitFramebuffer(0, 0, size_.x, size_.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap() {
    // Gives the map storage from the start, so it can be bound as a texture before any shadow pass
    // has run.
    Allocate(kShadowMapSide);
}

void ShadowMap::Begin(int side) {
    if (side != side_) Allocate(side);
    DrawToAllOf(framebuffer_.Id(), glm::ivec2(side_));
    // Clearing depth does nothing while depth writes are off, as an earlier pass may have left
    // them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Allocate(int side) {
    side_ = side;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    depth_ = {};
    AttachNewStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, glm::ivec2(side));
    // Sampling now returns the outcome of a depth comparison, not the depth. The linear filter set
    // above depends on this, since OpenGL ES does not filter plain depth values.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

void ShadowMap::BindAsTexture(int unit) const {
    BindTextureTo(unit, depth_);
}

int OfferedSamples(int wanted) {
    if (wanted <= 1) return 1;
    GLint offered = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &offered);
    // Colour and depth of one framebuffer need the same number of samples, so the smaller of their
    // limits counts.
    for (const GLenum format : {GL_RGBA8, GL_DEPTH_COMPONENT24}) {
        // The counts come largest first.
        GLint largest = 0;
        glGetInternalformativ(GL_RENDERBUFFER, format, GL_SAMPLES, 1, &largest);
        offered = std::min(offered, largest);
    }
    // Where 8 are wanted and the formats allow 4, the answer is 4; a format without multisampling
    // leaves 0, which becomes 1.
    return std::clamp(offered, 1, wanted);
}

int OfferedTextureSide(int wanted) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(wanted, static_cast<int>(largest));
}

}  // namespace tavo::gl
