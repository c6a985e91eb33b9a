/*
 * Offers rewarded video ads and reports watched ones to the server. Once the ads service has
 * started, a video is loaded, and a failed load is tried again after a pause. Each frame the
 * visible buttons are brought in line with the loaded ad and the waiting time. A press asks the
 * server first, and the ad is shown only after its reply. When the player has watched to the end,
 * a second request tells the server.
 */
#include "core/promotion/ads_manager.h"

#include <algorithm>

#include "base/scene_helpers.h"
#include "base/server_time.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/platform/config.h"
#include "engine/platform/environment.h"
#include "engine/ui/text/text.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/account_requests.h"
#include "protocol/messages/data_update.h"
#include "services/services.h"

namespace tavo {

void AdsManager::OnCreate() {
    // The configured id is only a fallback for an empty GameId.
    if (GameId.empty()) GameId = Config::Text("AdsGameId");
    TestMode = IsDevelopmentBuild();
    Services::Current().Ads->Initialise(GameId, TestMode, this);
}

void AdsManager::OnFrame() {
    for (const Ref<ui::Button>& button : AdButtons) {
        if (button && button->Object().IsActive()) Refresh(*button);
    }
}

// Each button needs a child "UnavailablePanel" holding an "UnavailableText" with a text component,
// since the lookups are used unchecked.
void AdsManager::Refresh(ui::Button& button) const {
    using KeshServer::Utilities::GetChildByName;
    const int64_t secondsLeft = SaturatingSubtract(NextAvailableTS, KeshServer::Utilities::GetCurrentTS());
    // The time must have passed, not just been reached. With NextAvailableTS at 100, the button is
    // blocked at 97 with 3 left and at 100 with 0 left, and opens at 101 if an ad is loaded.
    const bool available = RewarededVideoAvailable && secondsLeft < 0;
    button.SetInteractable(available);

    SceneObject& cover = *GetChildByName(button.Object(), "UnavailablePanel");
    cover.SetActive(!available);
    ui::Text& text = *GetChildByName(cover, "UnavailableText")->Get<ui::Text>();
    // The floor of 1 keeps zero and negative times off the cover, for example when the wait is
    // over but no ad has loaded.
    text.SetText(fmt::format("Available in: {}", std::max<int64_t>(secondsLeft, 1)));
}

void AdsManager::ShowRewardedAd(int adType) {
    NetworkManager::Instance()->Send(KeshServer::AdStartRequest(static_cast<KeshServer::AdType>(adType)),
                                     WeakBind(this, &AdsManager::OnAdStartReply));
}

void AdsManager::OnAdStartReply(const KeshServer::MessagePtr& reply) {
    if (reply->IsError()) return;
    const auto update = KeshServer::As<KeshServer::DataUpdate>(reply);
    // A reply without ads data keeps the earlier time, and the ad is shown all the same.
    if (update && update->AdsUpdateData) NextAvailableTS = update->AdsUpdateData->NextAvailableTS;
    Services::Current().Ads->Show(RewardedVideo, this);
}

void AdsManager::LoadAd() {
    Services::Current().Ads->Load(RewardedVideo, this);
}

// Each failed load starts this routine again, so the attempts go on until one succeeds.
StepRoutine AdsManager::DelayedLoadAd() {
    co_await WaitSeconds(kRetrySeconds);
    LoadAd();
}

void AdsManager::OnAdsInitialised() {
    LoadAd();
}

void AdsManager::OnAdsInitialisationFailed(const AdError& error) {
    Log::Warning("The ads service did not start: {} {}", error.Code, error.Message);
}

void AdsManager::OnAdLoaded(const std::string& placement) {
    RewarededVideoAvailable = placement == RewardedVideo;
}

void AdsManager::OnAdLoadFailed(const std::string& placement, const AdError& error) {
    Log::Warning("The ad {} did not load: {}", placement, error.Message);
    StartRoutine(DelayedLoadAd());
}

void AdsManager::OnAdStarted(const std::string& placement) {
    Log::Info("The ad {} started", placement);
}

void AdsManager::OnAdClicked(const std::string& placement) {
    Log::Info("The ad {} was clicked", placement);
}

void AdsManager::OnAdShowFailed(const std::string& placement, const AdError& error) {
    Log::Warning("The ad {} cannot be shown: {}", placement, error.Message);
}

void AdsManager::OnAdEnded(const std::string&, AdCompletion completion) {
    // An ad that ended in any other way sends nothing.
    if (completion == AdCompletion::Completed) NetworkManager::Instance()->Send(KeshServer::AdCompletedRequest());
}

}  // namespace tavo
