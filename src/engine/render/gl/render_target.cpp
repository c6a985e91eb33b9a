#include "engine/render/gl/render_target.h"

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
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

RenderTarget::RenderTarget(Depth depth) {
    if (depth == Depth::With) depth_.emplace();
}

void RenderTarget::Begin(glm::ivec2 size) {
    DrawToAllOf(framebuffer_.Id(), size);
    if (std::exchange(size_, size) != size) Allocate();
}

void RenderTarget::Allocate() {
    color_ = {};
    AttachNewStorage(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size_);
    if (!depth_) return;
    glBindRenderbuffer(GL_RENDERBUFFER, depth_->Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_->Id());
}

void RenderTarget::Confine(const Rect& fractions) const {
    const glm::ivec2 min(glm::round(fractions.Min * Vector2(size_)));
    const glm::ivec2 size = glm::ivec2(glm::round(fractions.Max * Vector2(size_))) - min;
    glViewport(min.x, min.y, size.x, size.y);
    glScissor(min.x, min.y, size.x, size.y);
    SetEnabled(GL_SCISSOR_TEST, size != size_);
}

void RenderTarget::BindAsTexture(int unit) const {
    BindTextureTo(unit, color_);
}

Picture RenderTarget::Read() const {
    Picture picture(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void RenderTarget::CopyToWindow(const Rect& place) const {
    const glm::ivec2 min(place.Min);
    const glm::ivec2 max(place.Max);
    DrawToAllOf(0, max);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBlitFramebuffer(0, 0, size_.x, size_.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    AttachNewStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, glm::ivec2(kShadowMapSide));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

void ShadowMap::Begin() const {
    DrawToAllOf(framebuffer_.Id(), glm::ivec2(kShadowMapSide));
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindAsTexture(int unit) const {
    BindTextureTo(unit, depth_);
}

}  // namespace tavo::gl
