#pragma once

#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace tavo::gl {

/// The uploaded copies of textures.
class TextureCache {
public:
    /// Premultiplied copies filter without dark fringes around what is clear.
    enum class Alpha { Straight, Premultiplied };

    explicit TextureCache(Alpha alpha) : alpha_(alpha) {}

    /// No texture, or an empty one, is plain white.
    void Bind(const Texture* texture, int unit);
    /// Drops the copies of textures that are gone.
    void Sweep();

private:
    struct Entry {
        Ref<const Texture> Source;
        uint32_t Revision = 0;
        TextureObject Object;
    };

    void UploadChanges(const Texture& texture, uint32_t uploadedRevision) const;

    Alpha alpha_;
    Texture white_{Picture(1, 1, kWhitePixel)};
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace tavo::gl
