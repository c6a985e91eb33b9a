/*
 * Decides whether a hero may hold a set of skills, and which class those skills make the hero.
 * FindLearningFault checks ids and levels first, because the later steps look skills up by id
 * without a null test. Both public judgements rest on PointsByClass, so skills shared between
 * classes affect neither the limit on classes nor the main class. A skill is worth its level plus
 * one point throughout.
 */
#include "server/rules/arena/learning.h"

#include <bit>

namespace tavo::server {
namespace {

constexpr size_t kMostClasses = 2;

bool IsSingleClass(CharacterClasses classes) {
    // False for None as well as for a combination, so a classless skill never counts as a class of
    // its own.
    return std::has_single_bit(static_cast<unsigned>(classes));
}

/// The points in the skills that belong to one class alone.
std::map<CharacterClasses, int> PointsByClass(const ArenaContent& arena, const LearnedSkills& skills) {
    std::map<CharacterClasses, int> points;
    for (const auto& [id, level] : skills) {
        const ArenaSkillServerData* row = arena.FindSkill(id);
        if (row && IsSingleClass(row->SkillClass)) points[row->SkillClass] += level + 1;
    }
    return points;
}

/// The points in other skills that count towards the requirement of `row`.
int PointsTowards(const ArenaContent& arena, const LearnedSkills& skills, const ArenaSkillServerData& row) {
    int points = 0;
    for (const auto& [id, level] : skills) {
        const CharacterClasses other = arena.FindSkill(id)->SkillClass;
        // A skill for classes A and B counts towards a row of A alone, and a skill of A alone
        // counts towards a row for A and B. A skill for A and B does not count towards a row for B
        // and C.
        const bool counts = HasFlag(other, row.SkillClass) || (IsSingleClass(other) && HasFlag(row.SkillClass, other));
        if (counts && id != row.SkillId) points += level + 1;
    }
    return points;
}

}  // namespace

int64_t PointsSpentOn(const LearnedSkills& skills) {
    int64_t points = 0;
    for (const auto& [id, level] : skills) points += int64_t{level} + 1;
    return points;
}

std::optional<std::string> FindLearningFault(const ArenaContent& arena, const LearnedSkills& skills, int points) {
    for (const auto& [id, level] : skills) {
        const ArenaSkillServerData* row = arena.FindSkill(id);
        if (!row) return "There is no such skill.";
        if (level < 0 || level > row->MaxSkillLevel) return row->SkillName + " has no such level.";
    }
    if (PointsSpentOn(skills) > points) return "You do not have that many skill points.";
    if (PointsByClass(arena, skills).size() > kMostClasses) return "A hero can follow two classes at most.";
    for (const auto& [id, level] : skills) {
        const ArenaSkillServerData& row = *arena.FindSkill(id);
        // Here -1 stands for no prerequisite. Any level of the required skill will do, as only its
        // presence is tested.
        if (row.RequiredSkillId != -1 && !skills.contains(row.RequiredSkillId)) {
            return row.SkillName + " builds on a skill that you lack.";
        }
        if (PointsTowards(arena, skills, row) < row.RequiredPointsInClass) {
            return row.SkillName + " needs more points in its class.";
        }
    }
    return std::nullopt;
}

CharacterClasses MainClassOf(const ArenaContent& arena, const LearnedSkills& skills) {
    const std::map<CharacterClasses, int> points = PointsByClass(arena, skills);
    // The map is ordered and max_element keeps the first of equals, so a tie goes to the class
    // with the lowest value.
    const auto most = std::ranges::max_element(points, {}, [](const auto& entry) { return entry.second; });
    return most == points.end() ? CharacterClasses::None : most->first;
}

}  // namespace tavo::server
