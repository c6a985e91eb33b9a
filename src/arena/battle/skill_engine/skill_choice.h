#pragma once

#include <memory>

namespace tavo {

class ArenaSkill;
class CharacterBehaviour;
class SkillManager;

struct SkillChoice {
    std::shared_ptr<ArenaSkill> Skill;     ///< None when nothing can be cast.
    CharacterBehaviour* Target = nullptr;  ///< Whom a heal is for.
};

/// A heal if one is due, or else a buff, or else a damage skill; of several, the one with the longest cooldown.
SkillChoice ChooseSkill(const SkillManager& engine);

}  // namespace tavo
