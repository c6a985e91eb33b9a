#pragma once

#include "scenes/kit/node.h"

namespace tavo {

/// A HUD, a tabbed dialog and a question that between them show every widget of the kit, all of them working.
kit::Node WidgetGallery();

}  // namespace tavo
