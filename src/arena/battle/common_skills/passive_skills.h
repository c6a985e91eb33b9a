#pragma once

namespace tavo {

class SkillRegistry;

/// The fifteen skills that give a lasting bonus to a hero whose gear fits.
void RegisterPassiveSkills(SkillRegistry& registry);

}  // namespace tavo
