#pragma once

#include "scenes/kit/node.h"

namespace tavo {

/// A Lorvane::TreeList of made-up errands, with folds, ticks and statuses.
kit::Node TreeListPage(std::string name);

}  // namespace tavo
