#pragma once

#include "scenes/kit/node.h"

namespace tavo {

/// The lobby's skill tree, with its SkillsUIManager: a page for each class, and the details of the skill last tapped.
kit::Node SkillsTab();

}  // namespace tavo
