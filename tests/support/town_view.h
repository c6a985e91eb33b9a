#pragma once

#include "tests/support/player.h"
#include "town/camera/camera_movement.h"

namespace tavo::test {

CameraMovement& TownCamera();

/// Puts the town's camera at `height` with the ground at world (x, z) `place` in the middle of its view.
void LookAt(Player& player, Vector2 place, float height);

}  // namespace tavo::test
