#pragma once

#include <memory>
#include <vector>

#include "arena/hub/skill_tree/skill_icon_behaviour.h"
#include "scenes/arena/skill_tree/tree_plans.h"
#include "scenes/kit/node.h"

namespace tavo {

using SkillPictures = std::shared_ptr<const SkillIconDataHolder>;

/// The pictures of all the skills in the tree's plans.
SkillPictures MakeSkillPictures();

/// A SkillIconBehaviour: the picture, framed in gold once it is learned, over its level.
kit::Node SkillIcon(std::string name, const SkillPictures& pictures, int skillId);

/// A button "Skill <id>" for each place, with arrows from each skill to those that build on it.
kit::Node SkillGrid(
    std::string name, const SkillPictures& pictures, const std::vector<SkillPlace>& places, int columns);

/// Where a cell's middle lies within a grid, as a fraction of it.
Vector2 SkillCellAnchor(float column, int row, int columns);

}  // namespace tavo
