/*
 * Fills in the marker for a segment on sale, keeps its panel in view and turns a press of the buy
 * button into a request. Init stores the position that OnBuy sends, so it has to run first.
 */
#include "town/terrain/segment_hilighter.h"

#include "base/constants.h"
#include "base/number_formats.h"
#include "core/hub/static_manager.h"
#include "engine/render/components/camera.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "services/services.h"
#include "town/camera/screen_pins.h"

namespace tavo {

void SegmentHilighter::Init(int64_t price, Vector2Int segmentPosition) {
    using KeshServer::OrEmpty;
    const int64_t coins = StaticManager::Instance()->PlayerWallet().Coins;
    // Exactly enough coins counts as affordable: 500 coins against a price of 500 give
    // AffordableColor. OnBuy does not look at the colour.
    PriceValue->SetColor(coins < price ? TooDearColor : AffordableColor);
    PriceValue->SetText(KeshServer::Utilities::ToMoneyFormat(price));
    SavedPosition = segmentPosition;
}

void SegmentHilighter::OnBuy() const {
    NetworkManager::Instance()->Send(KeshServer::BuySegmentRequest(SavedPosition));
    Analytics().LogEvent(Constants::AnalyticsEvents::BoughtLand);
    Object().Destroy();
}

void SegmentHilighter::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Panel->SetActive(true);
    PinWithinView(*camera, {{*Panel, Object().Position() + kUp * YOffset}});
}

}  // namespace tavo
