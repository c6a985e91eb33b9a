/*
 * Keeps a GL copy of each texture that is bound and uploads again when its revision has moved on.
 * Bind makes the copy current on a unit first, because UploadChanges and ApplySampling work on
 * whatever is bound there.
 */
#include "engine/render/gl/texture_cache.h"

namespace tavo::gl {
namespace {

void Premultiply(Picture& picture) {
    for (Pixel& pixel : picture.Pixels()) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division would give 100.
        const auto scaled = [alpha = pixel.A](unsigned channel) { return uint8_t((channel * alpha + 127) / 255); };
        pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
    }
}

void ApplySampling(const Sampling& sampling) {
    const GLint filter = sampling.Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Only level 0 is uploaded, so the smaller levels are built anew after each change.
    if (sampling.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void TextureCache::Bind(const Texture* texture, int unit) {
    if (!texture || texture->Pixels().IsEmpty()) texture = &white_;
    Entry& entry = entries_[texture];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry.Object.Id());
    // The key is a bare address, which a new texture may take over from one that is gone. An empty
    // Source shows this, and the upload then starts from revision 0.
    if (entry.Source && entry.Revision == texture->Revision()) return;

    UploadChanges(*texture, entry.Source ? entry.Revision : 0);
    entry.Source = texture;
    entry.Revision = texture->Revision();
}

void TextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.Source; });
}

void TextureCache::UploadChanges(const Texture& texture, uint32_t uploadedRevision) const {
    const Picture& picture = texture.Pixels();
    const auto [firstRow, endRow] = texture.TakeChangedRows(uploadedRevision);
    // A block of its own, so premultiplying does not touch the texture's pixels.
    Picture rows = picture.GetBlock({0, firstRow, picture.Width(), endRow - firstRow});
    if (alpha_ == Alpha::Premultiplied) Premultiply(rows);

    const void* pixels = rows.Pixels().data();
    // All rows changed: this call also allocates the storage. Otherwise rows 10 up to 14 replace
    // just four rows, from y = 10, in storage that must exist.
    if (rows.Height() == picture.Height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rows.Width(), rows.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, rows.Width(), rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    ApplySampling(texture.GetSampling());
}

}  // namespace tavo::gl
