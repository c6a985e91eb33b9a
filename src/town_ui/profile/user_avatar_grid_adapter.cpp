/*
 * Fills the cells of the avatar grid with a picture, a price where there is one, and a click that
 * passes the avatar's id to UiManager.
 */
#include "town_ui/profile/user_avatar_grid_adapter.h"

#include "base/number_formats.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/avatar_picture.h"

namespace tavo {

void AvatarGridViewHolder::CollectViews() {
    const SceneObject& root = Object();
    BackgroundButton = root.Find<ui::Button>("BackgroundImage");
    AvatarImage = root.Find<ui::Image>("BackgroundImage/Image/AvatarImage");
    PriceHolder = root.Find<ui::Rectangle>("PriceHolder");
    PriceText = root.Find<ui::Text>("PriceHolder/PriceText");
    LoadingIndicator = root.Find<ui::Rectangle>("BackgroundImage/LoadingIndicator");
}

void UserAvatarGridAdapter::UpdateCellViewsHolder(AvatarGridViewHolder& cell) const {
    const KeshServer::UserAvatar& avatar = *Data[cell.ItemIndex];
    // Shown before the picture is asked for, so that a callback that comes at once still has the
    // last word.
    SetShown(cell.LoadingIndicator, true);
    ShowAvatarIn(*cell.AvatarImage, avatar.Id, [indicator = cell.LoadingIndicator] { SetShown(indicator, false); });
    SetShown(cell.PriceHolder, avatar.Price != 0);
    SetText(cell.PriceText, UiManager::DiamondSprite + KeshServer::Utilities::ToMoneyFormat(avatar.Price));
    // The id is bound, not the cell, so the click does not depend on the cell's later index.
    FreshClick(*cell.BackgroundButton).Add(UiManager::Instance(), &UiManager::OnAvatarClick, avatar.Id);
}

}  // namespace tavo
