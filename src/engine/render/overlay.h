#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace tavo {

/// One corner of an overlay triangle.
struct OverlayVertex {
    Vector2 Position{0};  ///< In screen pixels from the bottom left.
    Vector2 Uv{0};
    Pixel Color = kWhitePixel;  ///< Multiplies the texture.
};

/// Flat triangles that are blended over the cameras' pictures at full resolution, in the order given, whichever way
/// they face. Neighbours with the same texture and clip share a draw call. Textures must outlive the frame.
class OverlayList {
public:
    struct Batch {
        const Texture* Source = nullptr;
        std::optional<Rect> Clip;
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    /// Cuts what follows to a rectangle.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }

    /// Four vertices a quad, in order around it. No texture is plain white.
    void AddQuads(const Texture* texture, std::span<const OverlayVertex> vertices);

    /// Empties it and keeps the memory.
    void Clear();

    std::span<const OverlayVertex> Vertices() const { return vertices_; }
    std::span<const uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

private:
    /// Appends the vertices, counts `indexCount` indices to the right batch and returns the first vertex's index.
    uint32_t Begin(const Texture* texture, std::span<const OverlayVertex> vertices, size_t indexCount);

    std::vector<OverlayVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    std::optional<Rect> clip_;
};

/// Where the interface joins the renderer: `EngineState<Overlay>().OnDraw.Add(this, &Stage::Draw)`.
struct Overlay {
    /// Fires for each frame that is prepared for drawing, after layout.
    Event<OverlayList&> OnDraw;
};

}  // namespace tavo
