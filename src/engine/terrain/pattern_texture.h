#pragma once

#include "engine/render/texture.h"

namespace tavo {

/// The repeating patterns that ground and water are varied with, one for each engine and painted when first drawn.
/// Red is broad noise, green fine noise, blue a net of cells and alpha scattered tufts.
TexturePtr PatternTexture();

}  // namespace tavo
