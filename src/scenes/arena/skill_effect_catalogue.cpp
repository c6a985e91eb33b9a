/*
 * Reads the skill effects asset into a holder while LoadedSkillEffects is constructed; EngineState
 * keeps that object for its engine, so later calls share one read-only holder.
 */
#include "scenes/arena/skill_effect_catalogue.h"

#include <string>

#include "engine/effects/effect_recipe.h"
#include "engine/json/data_node.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct LoadedSkillEffects {
    LoadedSkillEffects() {
        for (const DataNode& entry : DataNode::LoadAsset("effects/skill_effects.json").Items()) {
            entry.AllowOnly({"id", "effect", "shown"});
            Holder->SkillsVFX.push_back(
                {static_cast<Vfx>(entry["id"].As<int>()), LoadEffect(entry["effect"].As<std::string>())});
        }
    }

    // Members are initialised before the constructor's body runs, so this exists when the entries
    // are added.
    std::shared_ptr<SkillsVFXPrefabHolder> Holder = std::make_shared<SkillsVFXPrefabHolder>();
};

}  // namespace

std::shared_ptr<const SkillsVFXPrefabHolder> SkillEffectCatalogue() {
    return EngineState<LoadedSkillEffects>().Holder;
}

}  // namespace tavo
