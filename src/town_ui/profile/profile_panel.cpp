/*
 * Fills the profile panel and runs the choice and purchase of avatars. RefreshProfile rebuilds
 * AvailableAvatars, which the selection grid shows and clicks are looked up in. A click on a free
 * or owned avatar sends the request at once. Any other click stores the id in AvatarToBuy and
 * opens a confirmation, whose button sends the same request.
 */
#include "core/hub/static_manager.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/account_requests.h"
#include "town_ui/profile/user_avatar_grid_adapter.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/avatar_picture.h"

namespace tavo {
namespace {

bool OwnsAvatar(int avatarId) {
    return KeshServer::OrEmpty(StaticManager::Instance()->UserPurchasableInventory).GetPurchasableAmount(avatarId) != 0;
}

}  // namespace

void UiManager::RefreshProfile() {
    AvailableAvatars = KeshServer::AllOf<KeshServer::UserAvatar>(StaticManager::Instance()->AvailiablePurchasables);
    for (const auto& avatar : AvailableAvatars) {
        // A price of 0 hides the price in the grid and lets OnAvatarClick go past the
        // confirmation.
        if (OwnsAvatar(avatar->Id)) avatar->Price = 0;
    }
    if (IsOpen(Widgets().ProfilePanel)) PopulateProfilePanel();
}

void UiManager::PopulateProfilePanel() {
    if (!LoggedUser) return;
    const IngameUiLayout& widgets = Widgets();
    const KeshServer::PublicDetails& details = KeshServer::OrEmpty(LoggedUser->PublicDets);
    SetText(widgets.NameText, ui::Literal(details.DisplayName));
    SetText(widgets.LevelText, fmt::format("Level: {}", StaticManager::Instance()->PlayerLevel().Level));
    // The template is passed by value, so its placeholders are still there for the next refresh.
    SetText(widgets.StatsCounterText, FillTownStatistics(StatsCounterTemplate, *StaticManager::Instance()));
    ShowAvatarIn(*widgets.AvatarImage, details.SelectedAvatar);
}

void UiManager::PopulateAvatarSelection() const {
    Widgets().AvatarAdapter->SetItems(AvailableAvatars);
}

void UiManager::OnAvatarClick(int avatarId) {
    const auto avatar = KeshServer::FindBy(AvailableAvatars, &KeshServer::UserAvatar::Id, avatarId);
    if (!avatar) return;
    const IngameUiLayout& widgets = Widgets();
    // Ownership is asked again because Price is only as recent as the last RefreshProfile.
    if (avatar->Price != 0 && !OwnsAvatar(avatarId)) {
        AvatarToBuy = avatarId;
        SetShown(widgets.AvatarConfirmation, true);
        FillAvatarConfirmation();
        return;
    }
    // The reply is not looked at: the panel is filled again from what LoggedUser holds by then.
    const auto refresh = [](UiManager& manager, const KeshServer::MessagePtr&) { manager.PopulateProfilePanel(); };
    NetworkManager::Instance()->Send(KeshServer::BuyAndSetAvatarRequest(avatarId), WeakBind(this, refresh));
    SetShown(widgets.AvatarSelection, false);
}

void UiManager::FillAvatarConfirmation() const {
    const IngameUiLayout& widgets = Widgets();
    const auto avatar = KeshServer::FindBy(AvailableAvatars, &KeshServer::UserAvatar::Id, AvatarToBuy);
    // Nothing is left to confirm when the avatar is no longer listed or has become the player's,
    // so the pop-up closes.
    if (!avatar || OwnsAvatar(AvatarToBuy)) {
        SetShown(widgets.AvatarConfirmation, false);
        return;
    }
    ShowAvatarIn(*widgets.AvatarConfirmationImage, AvatarToBuy);
    SetText(widgets.AvatarConfirmationText, fmt::format("Buy avatar for {}{}?", DiamondSprite, avatar->Price));
}

void UiManager::OnAvatarConfirmBuy() const {
    NetworkManager::Instance()->Send(KeshServer::BuyAndSetAvatarRequest(AvatarToBuy));
    SetShown(Widgets().AvatarConfirmation, false);
    SetShown(Widgets().AvatarSelection, false);
}

}  // namespace tavo
