/*
 * Reads the arena's state from the hub, and from it the rules and skill rows. A missing hub or
 * configuration yields an empty object, so callers need no check of their own.
 */
#include "arena/battle/flow/arena_rules.h"

#include <utility>

#include "core/hub/static_manager.h"
#include "engine/core/log.h"

namespace tavo {
namespace {

struct MissingRules {
    bool Reported = false;
};

}  // namespace

const KeshServer::ArenaDataUpdate& ArenaState() {
    const StaticManager* hub = StaticManager::Instance();
    return KeshServer::OrEmpty(hub ? hub->ArenaData : nullptr);
}

const KeshServer::ArenaDataConfiguration& ArenaRules() {
    const auto& rules = ArenaState().ArenaDataConfig;
    // The exchange reads and sets the flag in one step, so later calls stay quiet.
    if (!rules && !std::exchange(EngineState<MissingRules>().Reported, true)) {
        Log::Error("The server has sent no arena configuration");
    }
    return KeshServer::OrEmpty(rules);
}

std::shared_ptr<KeshServer::ArenaSkillServerData> FindSkillRow(int skillId) {
    return KeshServer::FindBy(ArenaRules().ArenaSkillData, &KeshServer::ArenaSkillServerData::SkillId, skillId);
}

}  // namespace tavo
