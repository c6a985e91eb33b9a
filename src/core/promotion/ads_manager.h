#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/instanced_manager.h"
#include "engine/ui/controls/button.h"
#include "protocol/messages/message_wrapper.h"
#include "services/ads_service.h"

namespace tavo {

/// Rewarded ads: asks the server before showing one, reports one that was watched to its end, and keeps the store's
/// ad buttons current.
class AdsManager : public InstancedManager<AdsManager>, public AdsListener {
public:
    static constexpr float kRetrySeconds = 5;

    std::string GameId;
    bool TestMode = true;
    std::string RewardedVideo = "rewardedVideo";  ///< The placement.
    bool RewarededVideoAvailable = false;
    int64_t NextAvailableTS = 0;  ///< Server time.

    /// The store's coin and diamond buttons of both orientations, each refreshed while it is shown. Each has a child
    /// "UnavailablePanel" that holds the text "UnavailableText".
    std::vector<Ref<ui::Button>> AdButtons;

    /// `adType` is a KeshServer::AdType.
    void ShowRewardedAd(int adType);

    void OnCreate() override;
    void OnFrame() override;

    void OnAdsInitialised() override;
    void OnAdsInitialisationFailed(const AdError& error) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdLoadFailed(const std::string& placement, const AdError& error) override;
    void OnAdStarted(const std::string& placement) override;
    void OnAdClicked(const std::string& placement) override;
    void OnAdShowFailed(const std::string& placement, const AdError& error) override;
    void OnAdEnded(const std::string& placement, AdCompletion completion) override;

private:
    void LoadAd();
    StepRoutine DelayedLoadAd();
    void OnAdStartReply(const KeshServer::MessagePtr& reply);
    void Refresh(ui::Button& button) const;
};

}  // namespace tavo
