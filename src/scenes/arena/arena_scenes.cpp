/*
 * Registers the class skills, hangs the battle overlay under the town's root and registers a
 * builder for each arena scene by its path. The overlay comes before the battle's builder, which
 * captures its listener and hands it to every battle it builds.
 */
#include "scenes/arena/arena_scenes.h"

#include "arena/battle/flow/battle_manager.h"
#include "arena/hub/result/arena_loading_manager.h"
#include "arena/skills/class_skills.h"
#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "engine/scene/scenes.h"
#include "scenes/arena/battle/battle_scene.h"
#include "scenes/arena/lobby/lobby_scene.h"
#include "scenes/arena/result/battle_overlay.h"
#include "scenes/town_scene.h"

namespace tavo {

void AddArena(const TownScene& town) {
    RegisterClassSkills();
    const Ref<BattleResultListener> resultScreen = AddBattleOverlay(town.Root);
    EngineState<Scenes>().Register(SceneAssetBundleLoader::LobbyScenePath(), BuildLobbyScene);
    EngineState<Scenes>().Register(SceneAssetBundleLoader::BattleScenePath(),
        [resultScreen](Scene& scene) { BuildBattleScene(scene).ResultListener = resultScreen; });
}

}  // namespace tavo
