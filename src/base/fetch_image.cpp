/*
 * Turns a web address into a sprite with one request, whose callback decodes the body.
 */
#include "base/fetch_image.h"

#include "engine/platform/http.h"
#include "engine/render/picture_formats.h"

namespace tavo::KeshServer::Utilities {

void FetchImage(const std::string& url, std::function<void(SpritePtr)> onDone) {
    Http::Get(url, [onDone = std::move(onDone)](const HttpResponse& response) {
        std::optional<Picture> picture = response.Succeeded() ? DecodePicture(response.Body) : std::nullopt;
        // The decoded picture is moved, not copied, into the texture behind the sprite.
        onDone(picture ? Sprite::Whole(std::make_shared<Texture>(std::move(*picture))) : nullptr);
    });
}

}  // namespace tavo::KeshServer::Utilities
