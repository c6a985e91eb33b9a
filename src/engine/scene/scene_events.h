#pragma once

#include "engine/core/event.h"
#include "engine/scene/engine.h"

namespace tavo {

/// What happens to scenes, for those that must wait for it. Reached through EngineState.
struct SceneEvents {
    Event<> Loaded;  ///< A scene has been built, and its components are created and enabled.
};

}  // namespace tavo
