#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/instanced_manager.h"
#include "services/asset_delivery.h"

namespace tavo {

/// Knows where the arena's scenes are, and fetches the arena's asset bundle.
class SceneAssetBundleLoader : public InstancedManager<SceneAssetBundleLoader> {
public:
    /// The paths under which the scenes are to be registered.
    static std::string LobbyScenePath();
    static std::string BattleScenePath();

    std::optional<AssetBundle> SceneBundle;  ///< None until it has been fetched.
    std::array<std::string, 2> ScenePaths{LobbyScenePath(), BattleScenePath()};
    std::vector<Ref<SceneObject>> ArenaLoader;  ///< Hidden once the bundle has arrived.

    void LoadArenaBundle();

    void OnCreate() override {}

private:
    StepRoutine FetchArenaBundle();
};

}  // namespace tavo
