#pragma once

#include <functional>

#include "engine/time/step_routine.h"

namespace tavo::KeshServer::Utilities {

/// A square screen counts as portrait.
bool IsLandscape();

/// Restricts the screen to landscape or frees it again, and calls `callback`, if any, once it has turned.
StepRoutine SwitchOrientationInternal(bool landscapeOnly, std::function<void()> callback);

}  // namespace tavo::KeshServer::Utilities
