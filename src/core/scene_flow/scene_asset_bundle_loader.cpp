/*
 * Builds the paths of the two arena scenes and fetches the arena's bundle in a routine that checks
 * the request once per frame. The outcome is logged either way, as an error when no bundle came.
 */
#include "core/scene_flow/scene_asset_bundle_loader.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "services/services.h"

namespace tavo {

std::string SceneAssetBundleLoader::LobbyScenePath() {
    return fmt::format("Assets/TavoAssets/Scenes/ArenaMain{}", kSceneExtension);
}

std::string SceneAssetBundleLoader::BattleScenePath() {
    return fmt::format("Assets/TavoAssets/Scenes/ArenaDungeon1{}", kSceneExtension);
}

void SceneAssetBundleLoader::LoadArenaBundle() {
    StartRoutine(FetchArenaBundle());
}

StepRoutine SceneAssetBundleLoader::FetchArenaBundle() {
    const std::shared_ptr<const BundleRequest> request = Services::Current().Assets->Fetch("arena");
    while (!request->IsDone) co_await NextFrame();

    SceneBundle = request->Bundle;
    Log::Format(SceneBundle ? Log::Level::Info : Log::Level::Error, "Arena bundle: error code {}, download progress {}",
                request->ErrorCode, request->Progress);
    // Without a bundle the loader objects are left as they are; only a successful fetch hides
    // them.
    if (!SceneBundle) co_return;
    for (const Ref<SceneObject>& loader : ArenaLoader) {
        if (loader) loader->SetActive(false);
    }
}

}  // namespace tavo
