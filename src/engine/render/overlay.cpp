/*
 * Collects quads into one vertex and one index list, cut into batches that each cover a run of
 * indices. AddQuads() has Begin() choose the batch and append the vertices, then adds the indices
 * itself.
 */
#include "engine/render/overlay.h"

namespace tavo {

void OverlayList::AddQuads(const Texture* texture, std::span<const OverlayVertex> vertices) {
    const size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    uint32_t at = Begin(texture, vertices, quads * 6);
    for (size_t quad = 0; quad < quads; ++quad, at += 4) {
        indices_.insert(indices_.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
}

void OverlayList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_.reset();
}

uint32_t OverlayList::Begin(const Texture* texture, std::span<const OverlayVertex> vertices, size_t indexCount) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->Source != texture || last->Clip != clip_) {
        // The batch starts at the present end of the indices, so Begin() has to run before its
        // caller appends any.
        batches_.push_back({texture, clip_, static_cast<uint32_t>(indices_.size())});
    }
    batches_.back().IndexCount += static_cast<uint32_t>(indexCount);

    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return first;
}

}  // namespace tavo
