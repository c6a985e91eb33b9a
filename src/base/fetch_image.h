#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"

namespace tavo::KeshServer::Utilities {

/// Downloads a PNG or JPEG. `onDone` runs in a later frame, with none when the fetch failed or brought no picture.
void FetchImage(const std::string& url, std::function<void(SpritePtr)> onDone);

}  // namespace tavo::KeshServer::Utilities
