/*
 * Groups the widgets of the workshop and its pop-ups with the state behind them. The widgets are
 * what a layout supplies, while the state holds the items, the queue and the choices that
 * UiManager's methods carry from one click to the next.
 */
#pragma once

#include "protocol/records/crafting.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class CraftableListAdapter;
class CraftingOrderAdapter;
class CraftUiDrawer;

namespace Lorvane {
struct Data;
}

/// The workshop and its three pop-ups.
struct WorkshopWidgets {
    Ref<ui::Rectangle> WorkshopPanel;
    Ref<ui::Text> ResAValue;
    Ref<ui::Text> ResBValue;
    Ref<ui::Text> ResCValue;
    Ref<ui::Image> WorkShopResAImage;
    Ref<ui::Image> WorkShopResBImage;
    Ref<ui::Image> WorkShopResCImage;
    // Both lists are used without a null test, so the layout in use must have them.
    Ref<CraftableListAdapter> CraftableListView;
    Ref<CraftingOrderAdapter> CraftingQueueListView;
    Ref<ui::Text> TotalTime;
    Ref<ui::Text> TotalOrders;
    Ref<ui::Button> ResourceNotifyButton;
    Ref<ui::Button> CraftingNotifyButton;
    Ref<ui::Image> ResourceNotifyFillImage;  ///< The child "Panel" of its button, like the next.
    Ref<ui::Image> CraftingNotifyFillImage;
    Ref<ui::Toggle> ShortBlueprintsToggle;

    Ref<ui::Rectangle> OrderConfirmation;
    Ref<ui::Text> TimeRequiredText;
    Ref<ui::Dropdown> AmountDropDown;
    Ref<ui::Image> OrderConfItemImage;
    Ref<ui::Text> OrderConfItemName;

    Ref<ui::Rectangle> OrderCancelation;
    Ref<ui::Text> OCAmmount;
    Ref<ui::Image> OrderCancItemImage;
    Ref<ui::Text> OrderCancItemName;

    Ref<ui::Rectangle> SOCPanel;  ///< Search or craft. Its search button is "PopUp/Content/Button Accept".
    Ref<ui::Image> SOCItemImage;
    Ref<ui::Text> SOCItemName;
};

struct WorkshopState {
    Ref<CraftUiDrawer> CraftDrawer;
    KeshServer::List<KeshServer::CraftableItem> AvailiableCraftables;
    // It can be null, so the code that shows the queue reads it through OrEmpty.
    std::shared_ptr<KeshServer::CraftingQueue> CraftingQ;
    // Null when nothing is selected. Shared ownership keeps the item usable after
    // AvailiableCraftables is replaced.
    std::shared_ptr<KeshServer::CraftableItem> SelectedItemToCraft;
    int SelectedAmountToCraft = 0;
    // Set while a cancellation awaits its confirmation, and emptied when that is given.
    std::shared_ptr<KeshServer::CraftingOrder> OrderToCancel;
    bool ShortBlueprints = true;
};

}  // namespace tavo
