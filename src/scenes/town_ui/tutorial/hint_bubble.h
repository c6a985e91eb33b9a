#pragma once

#include "engine/scene/object_template.h"

namespace tavo {

/// Has a TutorialPopUp. Instantiate it below a canvas that covers the screen.
ObjectTemplate HintBubbleTemplate();

}  // namespace tavo
