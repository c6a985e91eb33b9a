#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "base/instanced_manager.h"
#include "engine/render/sprite.h"
#include "engine/time/async_operation.h"

namespace tavo {

struct HttpResponse;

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

    void OnCreate() override {}

private:
    static std::filesystem::path LocalAvatarFolder();
    // In these two, "AVATARID" stands for the id.
    static std::string LocalAvatarTemplate();
    static std::string RemoteAvatarTemplate();
    static void SaveAvatar(std::filesystem::path filepath, std::string data);

    void GetAvatarImageInternal(int avatarId);
    void Download(int avatarId, int attempt);
    void OnDownloaded(int avatarId, int attempt, const HttpResponse& response);
    void OnDownloadFailed(int avatarId, int attempt, const std::string& reason);
    void Finish(int avatarId, const SpritePtr& sprite);

    std::map<int, SpritePtr> CachedAvatars;
    std::map<int, AsyncOperation> RunningTasks;  ///< One load for each id, ever; finished ones stay.
};

}  // namespace tavo
