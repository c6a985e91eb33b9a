/*
 * Turns the skill ids a player selected into ready skill objects. Each id leads to a server row,
 * the row's id to a factory registered by a skill class, and the new skill then takes its values
 * from the row. Ids lacking a row or a class are left out.
 */
#include "arena/battle/skill_engine/skill_registry.h"

#include <algorithm>

#include "arena/battle/common_skills/passive_skills.h"
#include "arena/battle/common_skills/test_skills.h"
#include "arena/battle/flow/arena_rules.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace tavo {

SkillRegistry::SkillRegistry() {
    // Registration assigns by id, so a class added later under the same id takes the place of the
    // earlier one.
    RegisterPassiveSkills(*this);
    RegisterTestSkills(*this);
}

std::shared_ptr<ArenaSkill> SkillRegistry::Build(const KeshServer::ArenaSkillServerData& row, SkillManager* manager,
                                                 int level) const {
    if (!Has(row.SkillId)) return nullptr;
    std::shared_ptr<ArenaSkill> skill = factories_.at(row.SkillId)({manager, level, row.SkillId});
    skill->SetSkillValues(row);
    return skill;
}

SkillList BuildSelectedSkills(SkillManager& manager, const KeshServer::Dictionary<int, int>& selected) {
    SkillList skills;
    std::vector<int> replaced;
    for (const auto& [id, level] : selected) {
        const auto row = FindSkillRow(id);
        if (!row) {
            Log::Warning("The server has no row for skill {}; it is left out", id);
            continue;
        }
        if (auto skill = EngineState<SkillRegistry>().Build(*row, &manager, level)) skills.push_back(std::move(skill));
        replaced.insert(replaced.end(), row->ReplacedSkillIds.begin(), row->ReplacedSkillIds.end());
    }
    // Done after the loop so that order does not matter: if 7 replaces 3, then 3 goes whether it
    // was listed before or after 7.
    std::erase_if(skills, [&](const auto& skill) { return std::ranges::count(replaced, skill->GetSkillID()) > 0; });
    return skills;
}

}  // namespace tavo
