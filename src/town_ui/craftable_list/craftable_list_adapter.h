#pragma once

#include "engine/ui/controls/list_adapter.h"
#include "protocol/records/crafting.h"
#include "protocol/records/map_inventory.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

/// A row that shows either a craftable or the header of a tier.
class CraftableItemViewsHolder : public ui::ViewsHolder {
public:
    Ref<ui::Rectangle> CraftableItemView;
    Ref<ui::Rectangle> TierItemView;
    Ref<ui::Text> Title;
    Ref<ui::Image> CraftableImage;
    Ref<ui::Text> TimeToBuilt;
    Ref<ui::Text> AmountOwned;
    Ref<ui::Button> BackgroundImageButton;
    Ref<ui::Image> ActiveImage;  ///< The selection mark.
    Ref<ui::Text> TierTitle;
    Ref<ui::Rectangle> TierArrow;
    Ref<ui::Button> TierBackground;
    float DefaultHeight = 0;  ///< The template's, which a craftable's row has.

    void CollectViews() override;
    void SetSelected(bool selected) const { SetShown(ActiveImage, selected); }
};

/// The craftables under headers of their tiers, which fold; the workshop and the market each have one.
class CraftableListAdapter
    : public ui::ListAdapter<std::shared_ptr<KeshServer::CraftableItem>, CraftableItemViewsHolder> {
public:
    using Items = KeshServer::List<KeshServer::CraftableItem>;

    static constexpr float kHeaderHeight = 48;  ///< In dp.

    bool MarkUnavailable = false;  ///< Dims what the player cannot craft once.
    Items AllItems;
    /// The rows. A header is a record of the list's own whose id is -Tier, and 100 less while it is expanded.
    Items ShownItems;

    /// Adds a collapsed header for each tier that has none, and leaves the rest as it is.
    void SetItems(const Items& items, bool markUnavailable);
    /// Fills the visible rows again, from the hub's inventory.
    void UpdateInventory(const KeshServer::MapInventory&) { Refresh(); }
    /// Opens the item's tier and centres the item. An unknown id does nothing.
    void ScrollToSelectedItem(int itemId);
    /// Expands or collapses the tier of a header.
    void OnTierClicked(KeshServer::CraftableItem& dummyTierItem);
    void UnselectAll() const;
    /// Lays the rows out again if a visible header has lost its height.
    void SetCorrectSizes();

protected:
    void UpdateViewsHolder(CraftableItemViewsHolder& row) override;

private:
    Items::iterator FindHeader(int tier);
    void ShowHeader(CraftableItemViewsHolder& row, const std::shared_ptr<KeshServer::CraftableItem>& header);
    void ShowCraftable(CraftableItemViewsHolder& row, const KeshServer::CraftableItem& item);
    StepRoutine CentreAtEndOfFrame(int index);
};

}  // namespace tavo
