#pragma once

#include <memory>

#include "services/ads_service.h"
#include "services/analytics_service.h"
#include "services/asset_delivery.h"
#include "services/sign_in/auth_service.h"
#include "services/sign_in/facebook_kit.h"
#include "services/sign_in/play_games_kit.h"

namespace tavo {

/// The outside services that the game uses; none is ever null.
struct Services {
    std::shared_ptr<AuthService> Auth;
    std::shared_ptr<PlayGamesKit> PlayGames;
    std::shared_ptr<FacebookKit> Facebook;
    std::shared_ptr<AnalyticsService> Analytics;
    std::shared_ptr<AdsService> Ads;
    std::shared_ptr<AssetDelivery> Assets;

    /// Stand-ins that need nothing but this device.
    static Services Local();

    /// The running engine's; the local ones until the program puts others in their place, before the first scene loads.
    static Services& Current();
};

/// Short for `*Services::Current().Analytics`.
AnalyticsService& Analytics();

}  // namespace tavo
