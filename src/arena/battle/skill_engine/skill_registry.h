#pragma once

#include <map>
#include <memory>
#include <vector>

#include "arena/battle/skill_engine/arena_skill.h"
#include "protocol/records/dictionary.h"

namespace tavo {

using SkillList = std::vector<std::shared_ptr<ArenaSkill>>;

/// The skill classes by id, reached as EngineState<SkillRegistry>(). It starts with the passives and the test skills.
class SkillRegistry {
public:
    SkillRegistry();

    template <class... Skills>
    void Add() {
        ((factories_[Skills::SkillID] = &Construct<Skills>), ...);
    }

    bool Has(int skillId) const { return factories_.contains(skillId); }

    /// The skill with the values of `row`; none when no class has the row's id. See SkillSetup for the arguments.
    std::shared_ptr<ArenaSkill> Build(const KeshServer::ArenaSkillServerData& row, SkillManager* manager,
                                      int level) const;

private:
    template <class Skill>
    static std::shared_ptr<ArenaSkill> Construct(const SkillSetup& setup) {
        return std::shared_ptr<ArenaSkill>(new Skill(setup));
    }

    std::map<int, std::shared_ptr<ArenaSkill> (*)(const SkillSetup&)> factories_;
};

/// The skills of `selected` (id to level) in its order, less those that another of them replaces.
SkillList BuildSelectedSkills(SkillManager& manager, const KeshServer::Dictionary<int, int>& selected);

}  // namespace tavo
