#pragma once

#include <functional>

#include "services/ads_service.h"

namespace tavo {

/// What the local ads show in place of a video: a component that implements this, on any object, active or not.
class AdPlacard {
public:
    /// Calls `ended` once, when the player has watched it to its end or skipped it.
    virtual void Present(std::function<void(AdCompletion)> ended) = 0;

protected:
    ~AdPlacard() = default;
};

/// Always has an ad, and shows the scene's AdPlacard as that.
class LocalAds : public AdsService {
public:
    void Initialise(const std::string& gameId, bool testMode, Ref<AdsListener> listener) override;
    void Load(const std::string& placement, Ref<AdsListener> listener) override;
    void Show(const std::string& placement, Ref<AdsListener> listener) override;
};

}  // namespace tavo
