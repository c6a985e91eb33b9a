/*
 * Returns an unfinished request at once and completes it in the next frame, through the pointer
 * that caller and lambda share.
 */
#include "services/local/local_asset_delivery.h"

#include "engine/platform/files.h"
#include "services/local/answer_later.h"

namespace tavo {

std::shared_ptr<const BundleRequest> LocalAssetDelivery::Fetch(const std::string& bundleName) {
    auto request = std::make_shared<BundleRequest>();
    AnswerLater([request, bundle = AssetBundle{bundleName, AssetPath("models") / bundleName}] {
        // With an error code, is_directory does not throw; a folder that can't be examined counts
        // as missing.
        std::error_code ignored;
        if (std::filesystem::is_directory(bundle.Folder, ignored)) {
            *request = {.IsDone = true, .Progress = 1, .Bundle = bundle};
        } else {
            *request = {.IsDone = true, .ErrorCode = static_cast<int>(std::errc::no_such_file_or_directory)};
        }
    });
    return request;
}

}  // namespace tavo
