#include "engine/render/overlay.h"

#include <array>

namespace tavo {

void OverlayList::UseScreenSpace() {
    plane_.reset();
    clip_.reset();
}

void OverlayList::UseWorldSpace(const Matrix4& toWorld, int layer) {
    plane_ = WorldPlane{toWorld, layer};
    clip_.reset();
}

void OverlayList::AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                               std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    const uint32_t first = Begin(texture, vertices, indices.size());
    for (const uint32_t index : indices) indices_.push_back(first + index);
}

void OverlayList::AddQuads(const Texture* texture, std::span<const OverlayVertex> vertices) {
    const size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    uint32_t at = Begin(texture, vertices, quads * 6);
    for (size_t quad = 0; quad < quads; ++quad, at += 4) {
        indices_.insert(indices_.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
}

void OverlayList::AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    const Pixel pixel = Pixel::From(color);
    const std::array<OverlayVertex, 4> corners{{{rect.Min, uv.Min, pixel},
                                                {{rect.Min.x, rect.Max.y}, {uv.Min.x, uv.Max.y}, pixel},
                                                {rect.Max, uv.Max, pixel},
                                                {{rect.Max.x, rect.Min.y}, {uv.Max.x, uv.Min.y}, pixel}}};
    AddQuads(texture, corners);
}

void OverlayList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    UseScreenSpace();
}

uint32_t OverlayList::Begin(const Texture* texture, std::span<const OverlayVertex> vertices, size_t indexCount) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->Source != texture || last->Clip != clip_ || last->Plane != plane_) {
        batches_.push_back({texture, clip_, plane_, static_cast<uint32_t>(indices_.size())});
    }
    batches_.back().IndexCount += static_cast<uint32_t>(indexCount);

    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return first;
}

}  // namespace tavo
