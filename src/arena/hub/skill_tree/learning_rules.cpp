/*
 * Decides whether a skill can be learned from the points spent, the classes already taken up and
 * the skills already chosen. Classes are bit sets, so one value can name several. SelectedSkills
 * maps a skill id to a level counted from zero, and the methods here convert that into points
 * before comparing.
 */
#include "arena/hub/skill_tree/learning_rules.h"

#include <bit>

#include "engine/core/numbers.h"

namespace tavo {
namespace {

using KeshServer::CharacterClasses;

int ClassCount(CharacterClasses classes) {
    return std::popcount(static_cast<unsigned>(classes));
}

bool ShareAClass(CharacterClasses a, CharacterClasses b) {
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

// Points in a one-class skill also count towards a combination containing that class: a skill of
// class A counts for A and B together.
bool CountsTowards(CharacterClasses skillClass, CharacterClasses classes) {
    if (HasFlag(skillClass, classes)) return true;
    return ClassCount(classes) != 1 && ClassCount(skillClass) <= 1 && HasFlag(classes, skillClass);
}

}  // namespace

std::shared_ptr<LearningRules::Row> LearningRules::RowOf(int skillId) const {
    return FindBy(rows_, &Row::SkillId, skillId);
}

std::optional<int> LearningRules::LevelOf(int skillId) const {
    const int* level = skills_.SelectedSkills.Find(skillId);
    return level ? std::optional(*level) : std::nullopt;
}

// Level 0 is one point and level 2 is three; a skill not chosen gives -1 + 1, which is 0.
int LearningRules::PointsIn(int skillId) const {
    return SaturatingAdd(LevelOf(skillId).value_or(-1), 1);
}

int LearningRules::CountPointsSpent() const {
    int points = 0;
    for (const auto& [id, level] : skills_.SelectedSkills) points = SaturatingAdd(points, PointsIn(id));
    return points;
}

// Skills of several classes do not make a class active, and chosen ids without a row are passed
// over.
CharacterClasses LearningRules::ActiveClasses() const {
    CharacterClasses active = CharacterClasses::None;
    for (const auto& [id, level] : skills_.SelectedSkills) {
        const auto row = RowOf(id);
        if (row && ClassCount(row->SkillClass) == 1) active |= row->SkillClass;
    }
    return active;
}

int LearningRules::PointsSpentIn(CharacterClasses classes) const {
    int points = 0;
    for (const auto& [id, level] : skills_.SelectedSkills) {
        const auto row = RowOf(id);
        if (row && CountsTowards(row->SkillClass, classes)) points = SaturatingAdd(points, PointsIn(id));
    }
    return points;
}

// With 5 points required and 3 spent the result is 2; with 8 spent it is 0, not -3.
int LearningRules::PointsMissingFor(const Row& row) const {
    return std::max(SaturatingSubtract(row.RequiredPointsInClass, PointsSpentIn(row.SkillClass)), 0);
}

bool LearningRules::CanLearn(int skillId) const {
    const auto row = RowOf(skillId);
    if (!row || skills_.PointsSpent >= skills_.TotalPoints) return false;

    const CharacterClasses active = ActiveClasses();
    // Up to one active class leaves the choice open. With A and B active, a skill of C alone is
    // refused, while one of B and C passes.
    if (ClassCount(active) > 1 && !ShareAClass(row->SkillClass, active)) return false;
    if (PointsMissingFor(*row) > 0) return false;
    // An id of -1 means no prerequisite. Otherwise the required skill just has to be chosen, and
    // level 0 is enough.
    if (row->RequiredSkillId != -1 && !LevelOf(row->RequiredSkillId)) return false;

    const std::optional<int> level = LevelOf(skillId);
    // MaxSkillLevel is counted from zero too: with a maximum of 4, level 3 passes and level 4,
    // which is five points, does not.
    return !level || *level < row->MaxSkillLevel;
}

}  // namespace tavo
