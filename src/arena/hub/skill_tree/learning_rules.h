#pragma once

#include <memory>
#include <optional>

#include "protocol/records/arena_configuration.h"

namespace tavo {

/// What a hero may learn next. A view of the server's rows and the hero's skills, which must outlive it.
class LearningRules {
public:
    using Row = KeshServer::ArenaSkillServerData;

    LearningRules(const KeshServer::List<Row>& rows, const KeshServer::CharacterSkills& skills)
        : rows_(rows), skills_(skills) {}

    std::shared_ptr<Row> RowOf(int skillId) const;
    /// From 0; none for a skill that is not learned.
    std::optional<int> LevelOf(int skillId) const;
    /// One for each level learned.
    int PointsIn(int skillId) const;
    int CountPointsSpent() const;

    /// The classes with a learned skill of their own; shared skills make none active.
    KeshServer::CharacterClasses ActiveClasses() const;
    /// The points in skills that all of `classes` share and, for several classes, in each one's own skills.
    int PointsSpentIn(KeshServer::CharacterClasses classes) const;
    /// How many more points the skill's class needs; 0 when it has enough.
    int PointsMissingFor(const Row& row) const;
    /// Goes by the record's PointsSpent, not by a new count.
    bool CanLearn(int skillId) const;

private:
    const KeshServer::List<Row>& rows_;
    const KeshServer::CharacterSkills& skills_;
};

}  // namespace tavo
