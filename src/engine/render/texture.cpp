#include "engine/render/texture.h"

#include <utility>

namespace tavo {

Texture::Texture(Picture picture, Sampling sampling)
    : size_(picture.Width(), picture.Height()), sampling_(sampling), picture_(std::move(picture)) {}

Texture::Texture(int width, int height, Painter painter, Sampling sampling)
    : size_(width, height), sampling_(sampling), painter_(std::move(painter)) {}

const Picture& Texture::Pixels() const {
    if (std::optional<Picture> painted = painter_ ? painter_() : std::nullopt) {
        picture_ = std::move(*painted);
        painter_ = nullptr;
        ++revision_;
    }
    return picture_;
}

Picture& Texture::Edit() {
    Pixels();
    ++revision_;
    return picture_;
}

void Texture::Replace(Picture picture) {
    size_ = {picture.Width(), picture.Height()};
    picture_ = std::move(picture);
    painter_ = nullptr;
    ++revision_;
}

}  // namespace tavo
