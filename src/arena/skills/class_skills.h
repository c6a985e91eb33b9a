#pragma once

namespace tavo {

class SkillRegistry;

/// Enters the seven skills of each of the nine hero classes in this engine's registry.
void RegisterClassSkills();

void RegisterMageSkills(SkillRegistry& registry);
void RegisterWarlockSkills(SkillRegistry& registry);
void RegisterPriestSkills(SkillRegistry& registry);
void RegisterAssassinSkills(SkillRegistry& registry);
void RegisterRangerSkills(SkillRegistry& registry);
void RegisterDruidSkills(SkillRegistry& registry);
void RegisterWarriorSkills(SkillRegistry& registry);
void RegisterGuardianSkills(SkillRegistry& registry);
void RegisterPaladinSkills(SkillRegistry& registry);

}  // namespace tavo
