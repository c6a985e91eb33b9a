#pragma once

#include "scenes/kit/node.h"
#include "scenes/town_scene.h"

// The dialogs that stand beside the title picture.
namespace tavo {

kit::Node LoginPanel(StaticManager& hub);

/// For development: the server's address, a user id, and the traffic emulator's controls.
kit::Node ServerSelectPanel(const TownScene& town);

kit::Node UpdatePanel();

}  // namespace tavo
