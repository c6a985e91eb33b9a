/*
 * Passes the engine's skill registry to the nine class functions in turn; a further class needs
 * its function added to the list here.
 */
#include "arena/skills/class_skills.h"

#include "arena/battle/skill_engine/skill_registry.h"
#include "engine/scene/engine.h"

namespace tavo {

void RegisterClassSkills() {
    for (const auto registerClass :
         {RegisterMageSkills, RegisterWarlockSkills, RegisterPriestSkills, RegisterAssassinSkills, RegisterRangerSkills,
          RegisterDruidSkills, RegisterWarriorSkills, RegisterGuardianSkills, RegisterPaladinSkills}) {
        registerClass(EngineState<SkillRegistry>());
    }
}

}  // namespace tavo
