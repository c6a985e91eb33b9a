/*
 * Builds the set of local services and keeps the chosen set as engine state, through which Current
 * and Analytics reach it.
 */
#include "services/services.h"

#include "engine/scene/engine.h"
#include "services/local/local_ads.h"
#include "services/local/local_analytics.h"
#include "services/local/local_asset_delivery.h"
#include "services/local/local_auth_service.h"
#include "services/local/local_facebook.h"
#include "services/local/local_play_games.h"

namespace tavo {
namespace {

struct ChosenServices {
    // Starting from the local set fills all six pointers, so Analytics can dereference its own
    // without a check.
    Services Choice = Services::Local();
};

}  // namespace

Services Services::Local() {
    return {
        .Auth = std::make_shared<LocalAuthService>(),
        .PlayGames = std::make_shared<LocalPlayGames>(),
        .Facebook = std::make_shared<LocalFacebook>(),
        .Analytics = std::make_shared<LocalAnalytics>(),
        .Ads = std::make_shared<LocalAds>(),
        .Assets = std::make_shared<LocalAssetDelivery>(),
    };
}

Services& Services::Current() {
    // Handed out by reference, so that assigning to it replaces the services for later callers.
    return EngineState<ChosenServices>().Choice;
}

AnalyticsService& Analytics() {
    return *Services::Current().Analytics;
}

}  // namespace tavo
