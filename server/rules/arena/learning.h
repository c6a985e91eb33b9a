#pragma once

#include "server/content/arena_content.h"

namespace tavo::server {

/// Skill id to level; a skill that was learned once has level 0.
using LearnedSkills = Dictionary<int, int>;

int64_t PointsSpentOn(const LearnedSkills& skills);

/// Why a hero with that many points cannot have learned `skills`; none when they can.
std::optional<std::string> FindLearningFault(const ArenaContent& arena, const LearnedSkills& skills, int points);

/// The class whose own skills have the most points; None without any.
CharacterClasses MainClassOf(const ArenaContent& arena, const LearnedSkills& skills);

}  // namespace tavo::server
