#include "core/storage/storage_manager.h"

#include <optional>

#include "core/storage/save_file.h"
#include "engine/core/log.h"
#include "engine/platform/config.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/render/picture_formats.h"
#include "engine/scene/engine.h"
#include "engine/time/background.h"
#include "engine/time/tween.h"

namespace tavo {
namespace {

SpritePtr AvatarSprite(Picture picture) {
    return Sprite::Whole(std::make_shared<Texture>(std::move(picture), Sampling{.Mipmaps = true}));
}

}  // namespace

std::filesystem::path StorageManager::LocalAvatarPath(int avatarId) {
    return DataFolder() / fmt::format("images/avatars/{}.jpeg", avatarId);
}

std::string StorageManager::RemoteAvatarUrl(int avatarId) {
    return fmt::format("{}/tavoAssets/avatars/{}.jpeg", Config::Text("WebHost"), avatarId);
}

void StorageManager::GetAvatarImage(int avatarId, std::function<void(const SpritePtr&)> done) {
    const auto [task, isNew] = runningTasks_.try_emplace(avatarId);
    if (isNew) GetAvatarImageInternal(avatarId);
    task->second.OnCompleted(WeakBind(this, [avatarId, done = std::move(done)](StorageManager& storage, bool loaded) {
        done(loaded ? storage.cachedAvatars_.at(avatarId) : storage.DefaultAvatar);
    }));
}

void StorageManager::GetAvatarImageInternal(int avatarId) {
    if (avatarId == kNoAvatar) {
        Finish(avatarId, nullptr);
        return;
    }
    EngineState<Background>().Run(
        [path = LocalAvatarPath(avatarId)] {
            const std::optional<std::string> bytes = ReadFile(path);
            return bytes ? DecodePicture(*bytes) : std::nullopt;
        },
        WeakBind(this, [avatarId](StorageManager& storage, std::optional<Picture> picture) {
            if (picture) {
                storage.Finish(avatarId, AvatarSprite(std::move(*picture)));
            } else {
                storage.Download(avatarId, 1);
            }
        }));
}

void StorageManager::Download(int avatarId, int attempt) {
    Http::Get(RemoteAvatarUrl(avatarId), WeakBind(this, [=](StorageManager& storage, const HttpResponse& response) {
                  std::optional<Picture> picture = response.Succeeded() ? DecodePicture(response.Body) : std::nullopt;
                  if (!picture) {
                      storage.OnDownloadFailed(avatarId, attempt,
                                               response.Succeeded() ? "it is no picture" : response.Error);
                      return;
                  }
                  SaveFileInBackground(LocalAvatarPath(avatarId), response.Body);
                  storage.Finish(avatarId, AvatarSprite(std::move(*picture)));
              }));
}

void StorageManager::OnDownloadFailed(int avatarId, int attempt, const std::string& reason) {
    if (attempt < kDownloadAttempts) {
        Tween::DelayedCall(kRetrySeconds, WeakBind(this, &StorageManager::Download, avatarId, attempt + 1));
        return;
    }
    Log::Warning("Avatar {} cannot be fetched: {}", avatarId, reason);
    Finish(avatarId, nullptr);
}

void StorageManager::Finish(int avatarId, const SpritePtr& sprite) {
    if (sprite) cachedAvatars_[avatarId] = sprite;
    runningTasks_.at(avatarId).Complete(sprite != nullptr);
}

}  // namespace tavo
