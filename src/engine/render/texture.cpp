/*
 * Keeps a picture, painted at once or on first use, and the range of rows changed since the
 * renderer last took them.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace tavo {

Texture::Texture(Picture picture, Sampling sampling)
    : size_(picture.Width(), picture.Height()), sampling_(sampling), picture_(std::move(picture)) {}

Texture::Texture(int width, int height, Painter painter, Sampling sampling)
    : size_(width, height), sampling_(sampling), painter_(std::move(painter)) {}

const Picture& Texture::Pixels() const {
    // The painter is cleared before it runs, so it runs once and what it captured is released
    // afterwards.
    if (painter_) picture_ = std::exchange(painter_, nullptr)();
    return picture_;
}

Picture& Texture::Edit() {
    MarkChanged(0, Pixels().Height());
    return picture_;
}

void Texture::SetBlock(int x, int y, const Picture& block) {
    // Must come first: it makes a lazy texture paint itself, which would otherwise later overwrite
    // the block.
    MarkChanged(y, int64_t{y} + block.Height());
    picture_.SetBlock(x, y, block);
}

std::pair<int, int> Texture::TakeChangedRows(uint32_t revision) const {
    // A caller whose revision isn't the one last taken gets all rows.
    const bool tracked = std::exchange(takenRevision_, revision_) == revision && revision != 0;
    return tracked ? changedRows_ : std::pair{0, Pixels().Height()};
}

void Texture::MarkChanged(int64_t firstRow, int64_t endRow) {
    const auto inside = [this](int64_t row) {
        return static_cast<int>(std::clamp<int64_t>(row, 0, Pixels().Height()));
    };
    // The first change after a take starts a new range; later ones widen it, so rows 2 to 5 and 8
    // to 9 become 2 to 9.
    if (revision_++ == takenRevision_) changedRows_ = {inside(firstRow), inside(endRow)};
    changedRows_ = {std::min(changedRows_.first, inside(firstRow)), std::max(changedRows_.second, inside(endRow))};
}

}  // namespace tavo
