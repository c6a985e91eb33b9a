#pragma once

#include <vector>

#include "engine/core/color.h"
#include "protocol/records/arena_character.h"

// Where the skills stand in the tree.
namespace tavo {

struct SkillPlace {
    int SkillId;
    float Column;  ///< From 0; a half stands between two.
    int Row;       ///< From the top.
    int BuildsOn = -1;
};

inline constexpr int kSkillTreeRows = 3;
inline constexpr int kClassSkillColumns = 3;
inline constexpr int kPassiveSkillColumns = 2;

struct ClassPlan {
    KeshServer::CharacterClasses Class;
    Color Tint;
    std::vector<SkillPlace> Skills;
};

/// Three classes and the passives that they share.
struct FamilyPlan {
    std::vector<ClassPlan> Classes;
    std::vector<SkillPlace> Passives;
};

const std::vector<FamilyPlan>& SkillTreePlans();

}  // namespace tavo
