#pragma once

#include "app/options.h"

namespace tavo {

/// Plays the game in a window until that is closed, or SIGINT or SIGTERM arrives. Throws what stops it from running.
void RunInWindow(const Options& options);

}  // namespace tavo
