/*
 * Copies the hub's state into the HUD widgets of the current layout. Each method rereads its
 * source in full, so a repeated call just writes the values anew, except that RefreshHourglass
 * acts once per resource tick. RefreshPlayer and RefreshPopulation do nothing until the hub has a
 * user or a map.
 */
#include "base/constants.h"
#include "base/number_formats.h"
#include "core/grid/affordability.h"
#include "core/hub/static_manager.h"
#include "engine/core/numbers.h"
#include "engine/platform/local_settings.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/avatar_picture.h"

namespace tavo {
namespace {

using KeshServer::OrEmpty;
using KeshServer::ValueAt;
using KeshServer::Utilities::ToMoneyFormat;

/// The part of the hourglass's picture that the sand takes up.
constexpr float kHourglassEmpty = 0.12f;
constexpr float kHourglassFull = 0.88f;

// A count of 9 is shown as 9, and 10 or more as 9+.
constexpr int kMostResultsOnBadge = 9;

// Casts before dividing, as whole numbers would give 0 for 30 of 40 instead of 0.75. A `whole` of
// 0 gives an empty bar, not a division by zero.
float Fraction(int64_t part, int64_t whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

void ShowLevel(const HudWidgets& widgets, const ServerState& state, bool instant) {
    const KeshServer::LevelDetails& level = state.PlayerLevel();
    const bool rises = !state.IsAtTopLevel();
    SetText(widgets.CurrentLevel, std::to_string(level.Level));
    SetText(widgets.XPProgressText, fmt::format("{}/{}", level.ExperienceInLevel, level.ExperienceNeeded));
    SetShown(widgets.NextLevel, rises);
    if (widgets.XPFillBar) widgets.XPFillBar->Object().Parent()->Parent()->SetActive(rises);
    // At the top level the bar is hidden, so its fill and the next level's number are left as they
    // are.
    if (!rises) return;
    SetText(widgets.NextLevel, std::to_string(int64_t{level.Level} + 1));
    FillTo(widgets.XPFillBar, Fraction(level.ExperienceInLevel, level.ExperienceNeeded), instant);
}

}  // namespace

void UiManager::RefreshPlayer(bool instant) {
    const StaticManager& hub = *StaticManager::Instance();
    if (!hub.LoggedUser) return;
    LoggedUser = hub.LoggedUser;

    const IngameUiLayout& widgets = Widgets();
    SetText(widgets.MoneyText, ToMoneyFormat(hub.PlayerWallet().Coins));
    SetText(widgets.GemText, ToMoneyFormat(hub.PlayerWallet().Diamonds));
    ShowLevel(widgets, hub, instant);
    SetShown(widgets.MarketLock, !IsMarketUnlocked());

    const int avatarId = OrEmpty(LoggedUser->PublicDets).SelectedAvatar;
    ShowAvatarIn(*widgets.TopProfileImage, avatarId);
    ShowAvatarIn(*widgets.AvatarImage, avatarId);
}

void UiManager::RefreshResources(bool instant) const {
    const IngameUiLayout& widgets = Widgets();
    const KeshServer::MapInventory& inventory = *StaticManager::Instance()->Inventory;
    const std::array bars{widgets.ResAImage, widgets.ResBImage, widgets.ResCImage};
    const std::array workshopBars{widgets.WorkShopResAImage, widgets.WorkShopResBImage, widgets.WorkShopResCImage};
    const std::array values{widgets.ResAValue, widgets.ResBValue, widgets.ResCValue};

    const auto limitOf = [&](size_t resource) { return ValueAt(inventory.ResourcesLimit, resource); };
    // One limit of 0 empties all three bars, while the texts still show the amounts. With limits
    // of 500, 500 and 0 the fills are 0, whatever is in stock.
    const bool limited = limitOf(0) != 0 && limitOf(1) != 0 && limitOf(2) != 0;
    for (size_t i = 0; i < KeshServer::kResourceCount; ++i) {
        const int64_t amount = ValueAt(inventory.ResourcesAmount, i);
        const float fill = limited ? Fraction(amount, limitOf(i)) : 0;
        FillTo(bars[i], fill, instant);
        FillTo(workshopBars[i], fill, instant);
        SetText(widgets.ResAmounts[i], ToMoneyFormat(amount));
        SetText(values[i], ToMoneyFormat(amount) + "/" + ToMoneyFormat(limitOf(i)));
    }
    SetText(widgets.DirovCrystalsText, ToMoneyFormat(inventory.DirovCrystals));
}

void UiManager::RefreshPopulation() {
    using KeshServer::Building;
    const StaticManager& hub = *StaticManager::Instance();
    if (!hub.Map) return;
    int32_t civilians = 0;
    for (const auto& placed : KeshServer::AllOf<Building>(hub.Map->MapPlacements)) {
        // The number of civilians comes from the entry in AvailableBuildings, found by id. A
        // building without an entry or a Population adds nothing: two houses of 4 and one such
        // building make 8. The sum stops at the largest int32_t instead of wrapping.
        const auto entry = KeshServer::FindBy(hub.AvailableBuildings, &Building::BuildingId, placed->BuildingId);
        if (entry && entry->Population) civilians = SaturatingAdd(civilians, entry->Population->Civilians);
    }
    Population = civilians;
    SetText(Widgets().PopulationText, ToMoneyFormat(Population));
}

void UiManager::RefreshHourglass() {
    // A tick that has been shown already returns here, so other refreshes do not restart the sand.
    if (LastResTimestamp == -1 || LastResTimestamp == LastResTimestampSaved) return;
    LastResTimestampSaved = LastResTimestamp;

    // Finds the hourglass anew at each step, so the sand goes on in the other layout if the screen
    // turns meanwhile.
    const auto pour = [](const UiManager& manager, float fill) {
        if (const auto& hourglass = manager.Widgets().Hourglass) hourglass->FillAmount = fill;
    };
    const auto seconds = static_cast<float>(OrEmpty(StaticManager::Instance()->SharedAppSettings).SecsPerTick);
    // Completing the old tween leaves the glass at 0.88, so it has to come before the reset to
    // 0.12. The new one is linear and passes 0.5 halfway through the tick.
    HourglassTween.Complete();
    pour(*this, kHourglassEmpty);
    HourglassTween =
        Tween::Value(kHourglassEmpty, kHourglassFull, seconds, WeakBind(this, pour)).SetEase(Ease::Linear).BindTo(this);
}

void UiManager::RefreshBadges() const {
    const IngameUiLayout& widgets = Widgets();
    if (const auto& quests = StaticManager::Instance()->Quests) {
        const auto ready = std::ranges::count_if(quests->ActiveQuests, [](const auto& quest) {
            return !quest->Completed && KeshServer::Utilities::CanCompleteQuest(*quest);
        });
        SetShown(widgets.QuestNotification, ready > 0);
        SetText(widgets.QuestNotificationText, std::to_string(ready));
    }

    const int results = LocalSettings::GetInt(Constants::Prefs::IngameNotifications::AuctionResultsNo);
    SetShown(widgets.MarketNotification, results > 0);
    SetText(widgets.MarketNotificationText, results > kMostResultsOnBadge ? "9+" : std::to_string(results));
    // A layout with too few tabs ends here, so this badge has to stay the last step.
    if (std::ssize(widgets.AHTabButtons) <= kMyAuctionsTab) return;
    if (SceneObject* badge = widgets.AHTabButtons[kMyAuctionsTab]->Object().Find("Notification"))
        badge->SetActive(results > 0);
}

}  // namespace tavo
