#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/picture.h"

namespace tavo {

/// How a texture is read between, beyond and far from its pixels.
struct Sampling {
    bool Smooth = true;
    bool Repeat = false;
    bool Mipmaps = false;  ///< For what is shown at less than half its size.
};

/// A picture that can be drawn with. It needs no graphics context: the renderer uploads it when it is first drawn and
/// again after an edit, and drops its copy when the texture is gone. Shared by shared_ptr.
class Texture : public Referable {
public:
    /// Makes the pixels when they are first needed.
    using Painter = std::function<Picture()>;

    explicit Texture(Picture picture, Sampling sampling = {});
    Texture(int width, int height, Painter painter, Sampling sampling = {});

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Vector2 Size() const { return size_; }
    const Sampling& GetSampling() const { return sampling_; }

    const Picture& Pixels() const;
    /// The pixels, to be changed before the next frame is drawn. Their size must stay.
    Picture& Edit();
    /// Replaces a block; only its rows are uploaded again.
    void SetBlock(int x, int y, const Picture& block);

    /// Grows with every change.
    uint32_t Revision() const { return revision_; }
    /// For the renderer: the first row and the row past the last that have changed since it took `revision`.
    std::pair<int, int> TakeChangedRows(uint32_t revision) const;

private:
    void MarkChanged(int64_t firstRow, int64_t endRow);

    glm::ivec2 size_;
    Sampling sampling_;
    mutable Picture picture_;
    mutable Painter painter_;
    uint32_t revision_ = 1;
    mutable uint32_t takenRevision_ = 0;
    mutable std::pair<int, int> changedRows_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tavo
