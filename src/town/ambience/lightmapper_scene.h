#pragma once

#include <filesystem>

#include "engine/scene/scenes.h"

namespace tavo {

/// Whether the active scene is the one in which templates' lighting is inspected, away from any town.
inline bool InLightMapperScene() {
    return std::filesystem::path(EngineState<Scenes>().Active().Path()).stem() == "LightMapper";
}

}  // namespace tavo
