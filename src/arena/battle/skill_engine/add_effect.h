#pragma once

#include <memory>
#include <utility>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/skill_manager.h"

namespace tavo {

/// Makes a buff or an affliction and adds it to the fitting list of `bearer`.
template <std::derived_from<ArenaEffect> Effect, class... Args>
Effect& AddEffect(const CharacterBehaviour& bearer, Args&&... arguments) {
    const auto effect = std::make_shared<Effect>(std::forward<Args>(arguments)...);
    if constexpr (std::derived_from<Effect, ArenaBuff>) {
        bearer.SkillMan->ActiveBuffs.push_back(effect);
    } else {
        bearer.SkillMan->ActiveAfflictions.push_back(effect);
    }
    return *effect;
}

}  // namespace tavo
