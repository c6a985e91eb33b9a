#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "base/instanced_manager.h"
#include "engine/render/sprite.h"
#include "engine/time/async_operation.h"

namespace tavo {

/// The avatar pictures: each is fetched once from the web host, kept in the data folder and, decoded, in memory.
class StorageManager : public InstancedManager<StorageManager> {
public:
    static constexpr int kNoAvatar = -1;
    static constexpr int kDownloadAttempts = 3;
    static constexpr float kRetrySeconds = 1;

    /// Stands for kNoAvatar and for every picture that cannot be had.
    SpritePtr DefaultAvatar;

    /// Calls `done` with the picture: at once if its load has finished before. Bind `done` weakly.
    void GetAvatarImage(int avatarId, std::function<void(const SpritePtr&)> done);

    static std::filesystem::path LocalAvatarPath(int avatarId);
    static std::string RemoteAvatarUrl(int avatarId);

    void OnCreate() override {}

private:
    void GetAvatarImageInternal(int avatarId);
    void Download(int avatarId, int attempt);
    void OnDownloadFailed(int avatarId, int attempt, const std::string& reason);
    void Finish(int avatarId, const SpritePtr& sprite);

    std::map<int, SpritePtr> cachedAvatars_;
    std::map<int, AsyncOperation> runningTasks_;  ///< One load for each id, ever; finished ones stay.
};

}  // namespace tavo
