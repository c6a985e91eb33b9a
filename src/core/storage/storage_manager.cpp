/*
 * Looks for an avatar in the data folder, then on the web host with retries, and settles for
 * DefaultAvatar. Each id has one operation in RunningTasks that all its callers wait on, and each
 * way through the load ends in Finish, which completes it. Files are read and decoded in the
 * background.
 */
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

constexpr std::string_view kIdMark = "AVATARID";

// Replaces the last mark, so a folder of that name earlier in the path stays as it is. The pattern
// must contain the mark, or replace() throws.
std::string WithAvatarId(std::string pattern, int avatarId) {
    return pattern.replace(pattern.rfind(kIdMark), kIdMark.size(), std::to_string(avatarId));
}

SpritePtr AvatarSprite(Picture picture) {
    return Sprite::Whole(std::make_shared<Texture>(std::move(picture), Sampling{.Mipmaps = true}));
}

}  // namespace

std::filesystem::path StorageManager::LocalAvatarFolder() {
    return DataFolder() / "images/avatars/";
}

std::string StorageManager::LocalAvatarTemplate() {
    return LocalAvatarFolder() / "AVATARID.jpeg";
}

std::string StorageManager::RemoteAvatarTemplate() {
    return Config::Text("WebHost") + "/tavoAssets/avatars/AVATARID.jpeg";
}

std::filesystem::path StorageManager::LocalAvatarPath(int avatarId) {
    return WithAvatarId(LocalAvatarTemplate(), avatarId);
}

void StorageManager::SaveAvatar(std::filesystem::path filepath, std::string data) {
    SaveFileInBackground(std::move(filepath), std::move(data));
}

void StorageManager::GetAvatarImage(int avatarId, std::function<void(const SpritePtr&)> done) {
    // A second request for an id joins the existing operation. The entry has to be there before
    // the load starts, because kNoAvatar reaches Finish within this call.
    const auto [task, isNew] = RunningTasks.try_emplace(avatarId);
    if (isNew) GetAvatarImageInternal(avatarId);
    task->second.OnCompleted(WeakBind(this, [avatarId, done = std::move(done)](StorageManager& storage, bool loaded) {
        done(loaded ? storage.CachedAvatars.at(avatarId) : storage.DefaultAvatar);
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
            // A file that is missing and one that does not decode both give nothing, which leads
            // to a download.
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
    Http::Get(WithAvatarId(RemoteAvatarTemplate(), avatarId),
              WeakBind(this, &StorageManager::OnDownloaded, avatarId, attempt));
}

void StorageManager::OnDownloaded(int avatarId, int attempt, const HttpResponse& response) {
    std::optional<Picture> picture = response.Succeeded() ? DecodePicture(response.Body) : std::nullopt;
    if (!picture) {
        OnDownloadFailed(avatarId, attempt, response.Succeeded() ? "it is no picture" : response.Error);
        return;
    }
    // Saved after decoding, so a body that is no picture does not land on disk. The bytes are kept
    // as they came.
    SaveAvatar(LocalAvatarPath(avatarId), response.Body);
    Finish(avatarId, AvatarSprite(std::move(*picture)));
}

void StorageManager::OnDownloadFailed(int avatarId, int attempt, const std::string& reason) {
    // Attempts count from 1: the first and second each schedule another, the third gives up. The
    // finished operation then stays, so later requests for this id get DefaultAvatar without a new
    // download.
    if (attempt < kDownloadAttempts) {
        Tween::DelayedCall(kRetrySeconds, WeakBind(this, &StorageManager::Download, avatarId, attempt + 1));
        return;
    }
    Log::Warning("Avatar {} cannot be fetched: {}", avatarId, reason);
    Finish(avatarId, nullptr);
}

void StorageManager::Finish(int avatarId, const SpritePtr& sprite) {
    // Stored before completing, because the callbacks look the sprite up with at().
    if (sprite) CachedAvatars[avatarId] = sprite;
    RunningTasks.at(avatarId).Complete(sprite != nullptr);
}

}  // namespace tavo
