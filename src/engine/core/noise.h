#pragma once

#include "engine/core/math.h"

namespace tavo {

/// Smooth gradient noise of about 0..1 that is 0.5 at whole coordinates and the same on every platform. It repeats
/// every `period` units.
float PerlinNoise(Vector2 point, int period = 256);

}  // namespace tavo
