#pragma once

#include "services/asset_delivery.h"

namespace tavo {

/// Every bundle ships with the game, as the folder of its name under assets/models/.
class LocalAssetDelivery : public AssetDelivery {
public:
    std::shared_ptr<const BundleRequest> Fetch(const std::string& bundleName) override;
};

}  // namespace tavo
