#pragma once

#include "scenes/town_scene.h"

namespace tavo {

/// The TutorialManager and the canvas of its bubbles. Needs the town's interface.
void AddTutorial(const TownScene& town);

}  // namespace tavo
