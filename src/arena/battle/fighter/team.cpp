/*
 * Filters teams into new lists and picks from them, leaving the caller's team as it was.
 * LivingWithin starts from Living, so its distance check meets no empty reference.
 */
#include "arena/battle/fighter/team.h"

#include "arena/battle/fighter/character_behaviour.h"
#include "engine/core/random.h"

namespace tavo {

Team Living(const Team& team) {
    Team living = team;
    std::erase_if(living, [](const Fighter& fighter) { return !fighter || fighter->Dead; });
    return living;
}

Team LivingWithin(const Team& team, Vector3 centre, float radius) {
    Team within = Living(team);
    std::erase_if(within, [&](const Fighter& fighter) { return glm::distance(fighter->Position(), centre) > radius; });
    return within;
}

Fighter RandomOf(const Team& team) {
    return team.empty() ? nullptr : Random::Shared().Pick(team);
}

}  // namespace tavo
