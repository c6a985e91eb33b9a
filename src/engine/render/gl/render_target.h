#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/picture.h"

namespace tavo::gl {

/// An off-screen colour buffer that can be read as a texture, with or without a depth buffer.
class RenderTarget {
public:
    enum class Depth { Without, With };

    explicit RenderTarget(Depth depth);

    /// Binds it for drawing, all of it; a new size loses the content.
    void Begin(glm::ivec2 size);
    /// Confines drawing and clearing to `fractions` of it.
    void Confine(const Rect& fractions) const;

    void BindAsTexture(int unit) const;
    Picture Read() const;
    /// Copies it to `place` in the window, black around.
    void CopyToWindow(const Rect& place) const;

    glm::ivec2 Size() const { return size_; }

private:
    void Allocate();

    glm::ivec2 size_{0};
    Framebuffer framebuffer_;
    TextureObject color_;
    std::optional<Renderbuffer> depth_;
};

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    /// Binds it for drawing and clears it.
    void Begin() const;
    void BindAsTexture(int unit) const;

private:
    Framebuffer framebuffer_;
    TextureObject depth_;
};

}  // namespace tavo::gl
