/*
 * Fills the leaderboard panel from a request sent each time the panel opens. The reply handler
 * writes the ranking, the prizes and the player's last result into both screen layouts, then
 * starts a repeating timer for the time left. The info panel is separate from the request: it
 * starts closed on every opening and its button toggles it.
 */
#include "base/number_formats.h"
#include "base/time_formats.h"
#include "engine/core/numbers.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/account_requests.h"
#include "town_ui/leaderboard/leadeboard_list_adapter.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

// 604800 seconds; a result of exactly this age still counts as recent.
constexpr int64_t kResultShownSeconds = int64_t{7} * 24 * 3600;
constexpr float kCountdownStepSeconds = 1;

// Any type other than Coins and Diamonds gets the crystal sprite, so a new prize type needs its
// own case here.
std::string PrizeText(KeshServer::LeaderboardPrizeType type, int64_t amount) {
    using enum KeshServer::LeaderboardPrizeType;
    const std::string digits = KeshServer::Utilities::ToMoneyFormat(amount);
    if (type == Coins) return InlineSprites::GoldSprite + digits;
    return (type == Diamonds ? InlineSprites::DiamondSprite : InlineSprites::DirovCrystalSprite) + digits;
}

// A null or outdated result shows "-" in both texts. A recent one without a prize still shows its
// rank.
void ShowLastResult(const LeaderboardWidgets& widgets, const KeshServer::LeaderboardResult* result) {
    using namespace KeshServer::Utilities;
    const bool recent = result && SaturatingSubtract(GetCurrentTS(), result->Created) <= kResultShownSeconds;
    // Position counts from zero, so 0 is shown as rank 1.
    SetText(widgets.LeaderboardLastPosition, recent ? ToRank(SaturatingAdd(result->Position, 1)) : "-");
    SetText(widgets.LeaderboardLastReward,
            recent && result->Prize > 0 ? PrizeText(result->PrizeType, result->Prize) : "-");
}

void ShowRanking(const LeaderboardWidgets& widgets, const KeshServer::Leaderboard& board) {
    widgets.LeaderboardListView->SetItems(board.ViewEntries);
    for (size_t place = 0; place < widgets.LeaderboardPrizes.size(); ++place) {
        SetText(widgets.LeaderboardPrizes[place],
                PrizeText(board.PrizeType, KeshServer::ValueAt(board.PrizeValues, place)));
    }
}

}  // namespace

// Closing the info panel first also resets the button's icon, so the two agree even if the panel
// was left open last time.
void UiManager::PopulateLeaderboardPanel() {
    PlaySound(SFXSound::WindowOpen);
    ShowLeaderboardInfo(false);
    FreshClick(*Widgets().LeaderboardInfoButton).Add(this, &UiManager::OnLeaderboardInfo);
    NetworkManager::Instance()->Send(KeshServer::LeaderboardRequest(), WeakBind(this, &UiManager::OnLeaderboard));
}

void UiManager::OnLeaderboardInfo() const {
    PlaySound(SFXSound::ButtonClick);
    ShowLeaderboardInfo(!IsOpen(Widgets().LeaderboardInfoPanel));
}

void UiManager::ShowLeaderboardInfo(bool shown) const {
    SetShown(Widgets().LeaderboardInfoPanel, shown);
    SetSprite(Widgets().LeaderboardInfoButton->Object().Find<ui::Image>("Image"), shown ? CloseMark : QuestionMark);
}

// A reply without an active leaderboard changes nothing, so the earlier ranking and countdown
// stay. LastResults may be null, which ShowLastResult accepts.
void UiManager::OnLeaderboard(const KeshServer::MessagePtr& reply) {
    const auto update = KeshServer::As<KeshServer::DataUpdate>(reply);
    if (!update || !update->LeaderboardData || !update->LeaderboardData->ActiveLeaderboard) return;
    const KeshServer::Leaderboard& board = *update->LeaderboardData->ActiveLeaderboard;

    // The screen may have turned since the request.
    for (const IngameUiLayout* layout : LayoutMapper->Both()) {
        ShowRanking(*layout, board);
        ShowLastResult(*layout, update->LeaderboardData->LastResults.get());
    }

    // The end time is copied because the board belongs to the reply, which may be gone when the
    // timer fires. Widgets are looked up on each tick, so the text goes to the layout then in use.
    const auto showTimeLeft = [end = board.ExpirationTS](const UiManager& manager) {
        SetText(manager.Widgets().LeaderboardRemainingTime,
                fmt::format("<mspace=25>{}</mspace>", KeshServer::EngineExtensions::ToTimeLeft(end, true)));
    };
    // Each opening leads here again; without this the previous endless sequence would go on
    // writing its own end time beside the new one.
    LeaderboardCountdown.Kill();
    LeaderboardCountdown = Tween::Sequence()
                               .AppendInterval(kCountdownStepSeconds)
                               .AppendCallback(WeakBind(this, showTimeLeft))
                               .SetLoops(Tween::kForever)
                               .UseRealTime()
                               .BindTo(Widgets().LeaderboardInfoPanel);
}

}  // namespace tavo
