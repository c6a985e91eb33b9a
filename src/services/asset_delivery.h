#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tavo {

/// A set of files that is on the device.
struct AssetBundle {
    std::string Name;
    std::filesystem::path Folder;
};

/// The state of one fetch, which the service keeps current on the main thread.
struct BundleRequest {
    bool IsDone = false;
    int ErrorCode = 0;   ///< 0 for no error.
    float Progress = 0;  ///< Of the download, 0 to 1.
    std::optional<AssetBundle> Bundle;
};

/// Fetches content that the store delivers on demand.
class AssetDelivery {
public:
    virtual ~AssetDelivery() = default;

    virtual std::shared_ptr<const BundleRequest> Fetch(const std::string& bundleName) = 0;
};

}  // namespace tavo
