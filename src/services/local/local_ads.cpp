/*
 * Answers each ad request in the next frame, except for an ad's end, which the AdPlacard reports
 * itself.
 */
#include "services/local/local_ads.h"

#include "engine/scene/scenes.h"
#include "services/local/answer_later.h"

namespace tavo {

void LocalAds::Initialise(const std::string&, bool, Ref<AdsListener> listener) {
    AnswerLater(WeakBind(listener, &AdsListener::OnAdsInitialised));
}

void LocalAds::Load(const std::string& placement, Ref<AdsListener> listener) {
    AnswerLater(WeakBind(listener, &AdsListener::OnAdLoaded, placement));
}

void LocalAds::Show(const std::string& placement, Ref<AdsListener> listener) {
    auto* placard = FindComponent<AdPlacard>(Search::IncludeInactive);
    if (!placard) {
        AnswerLater(WeakBind(listener, &AdsListener::OnAdShowFailed, placement),
                    AdError{.Message = "there is no placard to show"});
        return;
    }
    AnswerLater(WeakBind(listener, &AdsListener::OnAdStarted, placement));
    // This callback is not postponed. The placard must not call it from within Present, or
    // OnAdEnded would come before OnAdStarted.
    placard->Present(WeakBind(listener, &AdsListener::OnAdEnded, placement));
}

}  // namespace tavo
