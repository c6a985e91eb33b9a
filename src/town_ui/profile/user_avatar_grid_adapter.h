#pragma once

#include "engine/ui/controls/list_adapter.h"
#include "protocol/records/purchasables.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

struct AvatarGridViewHolder : ui::ViewsHolder {
    Ref<ui::Button> BackgroundButton;
    Ref<ui::Image> AvatarImage;
    Ref<ui::Rectangle> PriceHolder;
    Ref<ui::Text> PriceText;
    Ref<ui::Rectangle> LoadingIndicator;

    void CollectViews() override;
};

/// The avatars to choose from, with the prices of those that the player does not own.
class UserAvatarGridAdapter : public ui::ListAdapter<std::shared_ptr<KeshServer::UserAvatar>, AvatarGridViewHolder> {
public:
    void UpdateCellViewsHolder(AvatarGridViewHolder& cell) const;

protected:
    void UpdateViewsHolder(AvatarGridViewHolder& cell) override { UpdateCellViewsHolder(cell); }
};

}  // namespace tavo
