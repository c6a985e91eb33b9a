#pragma once

#include <string_view>

#include "engine/scene/object_template.h"

namespace tavo {

class DataNode;

/// The effect `name`, read once for each engine: "fire/bolt" is the effect "bolt" of assets/effects/fire.json. The
/// first part is on the object itself when it has no place of its own. See docs/effects.md. Throws AssetError.
ObjectTemplate LoadEffect(std::string_view name);

}  // namespace tavo
