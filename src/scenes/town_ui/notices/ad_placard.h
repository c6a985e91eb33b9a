#pragma once

#include "scenes/kit/node.h"

namespace tavo {

/// What the local ads show: a few seconds of the title picture, which can be skipped. Hidden until it is presented.
kit::Node AdPlacardScreen();

}  // namespace tavo
