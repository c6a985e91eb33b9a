#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object_template.h"

namespace tavo {

class DataNode;

/// The effect in assets/effects/`name`.json, read once for each engine. See docs/effects.md. Throws AssetError.
ObjectTemplate LoadEffect(std::string_view name);
ObjectTemplate ReadEffect(const DataNode& recipe, std::string name);

}  // namespace tavo
