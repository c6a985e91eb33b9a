/*
 * Opens or closes the store panel and, on opening, fills its two rewarded-ad offers from the
 * values in the hub. The amounts go into the first coin text and the first diamond text, and
 * OfferAd ties each button to its type of ad.
 */
#include "base/constants.h"
#include "base/number_formats.h"
#include "core/hub/static_manager.h"
#include "core/promotion/ads_manager.h"
#include "engine/ui/fade_group.h"
#include "protocol/messages/account_requests.h"
#include "services/services.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

void OfferAd(const ui::FadeGroup& offer, KeshServer::AdType type) {
    FreshClick(*offer.Object().Get<ui::Button>())
        .Add(AdsManager::Instance(), &AdsManager::ShowRewardedAd, static_cast<int>(type));
}

}  // namespace

void UiManager::ShowHideStorePanel() {
    const IngameUiLayout& widgets = Widgets();
    if (!ToggleShown(widgets.StorePanel)) return;
    Analytics().LogEvent(Constants::AnalyticsEvents::OpenedShop);

    // The hub holds an empty record until the server has sent one.
    const KeshServer::AdsUpdate& ads = *StaticManager::Instance()->AdsUpdateData;
    // One non-zero value is enough to count as known: 50 coins with 0 diamonds formats both, while
    // two zeros show "-" twice.
    const bool known = ads.CoinAdValue != 0 || ads.DiamondAdValue != 0;
    const auto amount = [known](int64_t value) { return known ? KeshServer::Utilities::ToMoneyFormat(value) : "-"; };
    SetText(widgets.CoinValues.front(), GoldSprite + amount(ads.CoinAdValue));
    SetText(widgets.DiamondValues.front(), DiamondSprite + amount(ads.DiamondAdValue));
    OfferAd(*widgets.CoinAdButton, KeshServer::AdType::Coins);
    OfferAd(*widgets.DiamondAdButton, KeshServer::AdType::Diamonds);
}

}  // namespace tavo
