#pragma once

#include "scenes/kit/kit.h"

namespace tavo {

/// A gold frame around the ui::Image "`window`/AvatarImage".
kit::Node AvatarFrame(std::string name, std::string window = "Mask");

}  // namespace tavo
