#pragma once

#include <algorithm>
#include <vector>

#include "arena/battle/skill_engine/vfx_id.h"
#include "engine/scene/object_template.h"

namespace tavo {

struct SkillVFXId {
    Vfx VFXId{};
    ObjectTemplate VFX;
};

/// The templates of the skills' visual effects, shared by the skill engines of all fighters.
struct SkillsVFXPrefabHolder {
    /// The template of the first entry with that id; none when no entry has it.
    ObjectTemplate GetVFX(Vfx id) const {
        const auto entry = std::ranges::find(SkillsVFX, id, &SkillVFXId::VFXId);
        return entry == SkillsVFX.end() ? ObjectTemplate() : entry->VFX;
    }

    std::vector<SkillVFXId> SkillsVFX;
};

}  // namespace tavo
