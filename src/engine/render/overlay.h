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

struct OverlayVertex {
    Vector2 Position{0};
    Vector2 Uv{0};
    Pixel Color = kWhitePixel;  ///< Multiplies the texture.
};

/// Flat triangles that are blended over the cameras' pictures at full resolution, in the order given, whichever way
/// they face. Neighbours with the same texture, clip and space share a draw call. Textures must outlive the frame.
class OverlayList {
public:
    /// The plane z = 0 of an object in the world.
    struct WorldPlane {
        Matrix4 ToWorld{1};
        int Layer = 0;

        bool operator==(const WorldPlane&) const = default;
    };

    struct Batch {
        const Texture* Source = nullptr;
        std::optional<Rect> Clip;
        std::optional<WorldPlane> Plane;
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    /// What follows is in screen pixels from the bottom left, as at first. Ends the clip.
    void UseScreenSpace();
    /// What follows lies in the world. Each camera that sees `layer` shows it in front of its scene and behind all
    /// that is in screen space. Ends the clip.
    void UseWorldSpace(const Matrix4& toWorld, int layer);
    /// Cuts what follows to a rectangle in the units of its positions.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }

    /// `indices` count from the first of `vertices`. No texture is plain white.
    void AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                      std::span<const uint32_t> indices);
    /// Four vertices a quad, in order around it.
    void AddQuads(const Texture* texture, std::span<const OverlayVertex> vertices);
    void AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color color);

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
    std::optional<WorldPlane> plane_;
};

/// Where the interface joins the renderer: `EngineState<Overlay>().OnDraw.Add(this, &Canvases::Draw)`.
struct Overlay {
    /// Fires for each frame that is prepared for drawing, after layout.
    Event<OverlayList&> OnDraw;
};

}  // namespace tavo
