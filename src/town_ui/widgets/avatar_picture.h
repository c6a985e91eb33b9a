#pragma once

#include <functional>

#include "engine/ui/draw/image.h"

namespace tavo {

/// Puts the avatar into `image` once it has loaded and then calls `shown`, unless the image has been asked to show
/// another one by then. Until then it has the default avatar. Bind `shown` weakly.
void ShowAvatarIn(ui::Image& image, int avatarId, std::function<void()> shown = {});

}  // namespace tavo
