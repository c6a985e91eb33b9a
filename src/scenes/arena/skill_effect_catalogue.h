#pragma once

#include <memory>

#include "arena/battle/skill_engine/skills_vfx_prefab_holder.h"

namespace tavo {

/// The effects that assets/effects/skill_effects.json lists, read once for each engine. Throws AssetError.
std::shared_ptr<const SkillsVFXPrefabHolder> SkillEffectCatalogue();

}  // namespace tavo
