#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/picture.h"

namespace tavo::gl {

/// An off-screen colour buffer that can be read as a texture, with or without a depth buffer. With several samples to a
/// pixel it is drawn into renderbuffers, and Resolve() averages them into the texture.
class RenderTarget {
public:
    enum class Depth { Without, With };

    explicit RenderTarget(Depth depth);

    /// Binds it for drawing, all of it; a new size or number of samples loses the content. `samples` must be offered.
    void Begin(glm::ivec2 size, int samples = 1);
    /// Confines drawing and clearing to `fractions` of it.
    void Confine(const Rect& fractions) const;
    /// Brings what was drawn into the texture; nothing to do with one sample.
    void Resolve() const;

    /// The rest read the texture, so they follow Resolve().
    void BindAsTexture(int unit) const;
    Picture Read() const;
    /// Copies it to `place` in the window, black around.
    void CopyToWindow(const Rect& place) const;

    glm::ivec2 Size() const { return size_; }
    int Samples() const { return samples_; }

private:
    /// Holds the samples and the depth while there are several samples to a pixel.
    struct Multisampled {
        Framebuffer Drawn;
        Renderbuffer Color;
        Renderbuffer Depth;
    };

    void Allocate();

    glm::ivec2 size_{0};
    int samples_ = 1;
    bool hasDepth_ = false;
    Framebuffer framebuffer_;  ///< With the texture.
    TextureObject color_;
    std::optional<Renderbuffer> depth_;
    std::optional<Multisampled> multisampled_;
};

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    /// Binds it for drawing and clears it; a new side loses the content.
    void Begin(int side);
    void BindAsTexture(int unit) const;

private:
    void Allocate(int side);

    int side_ = 0;
    Framebuffer framebuffer_;
    TextureObject depth_;
};

/// The largest number of samples to a pixel, up to `wanted`, that the context offers for the scene's buffers.
int OfferedSamples(int wanted);
/// The side of the largest square texture, up to `wanted`.
int OfferedTextureSide(int wanted);

}  // namespace tavo::gl
