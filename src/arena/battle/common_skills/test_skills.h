#pragma once

namespace tavo {

class SkillRegistry;

/// Three skills with built-in numbers that exercise the skill engine. No screen offers them.
void RegisterTestSkills(SkillRegistry& registry);

}  // namespace tavo
