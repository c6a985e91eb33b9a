#pragma once

#include "engine/core/event.h"
#include "engine/scene/engine.h"

namespace tavo {

/// Reached through EngineState.
struct SceneEvents {
    Event<> Loaded;  ///< A scene has been built, and its components are created and enabled.
};

}  // namespace tavo
