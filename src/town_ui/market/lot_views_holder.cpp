/*
 * Finds and fills the views that rows of open and finished offers have in common; derived holders
 * call CollectViews first and add their own.
 */
#include "town_ui/market/lot_views_holder.h"

#include "base/number_formats.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {

void LotViewsHolder::CollectViews() {
    Name = Object().Find<ui::Text>("Name");
    Amount = Object().Find<ui::Text>("Amount");
    PricePerUnit = Object().Find<ui::Text>("PricePerUnit/PricePerUnit");
    ItemImage = Object().Find<ui::Image>("Icon/Icon/ItemImage");
}

// CollectViews must have run before, since the views are used unchecked. The name and picture are
// looked up by item id through the UiManager singleton.
void LotViewsHolder::ShowLot(int itemId, int64_t amount, int64_t pricePerUnit) const {
    const UiManager& manager = *UiManager::Instance();
    Name->SetText(manager.GetCraftableName(itemId));
    Amount->SetText("x" + KeshServer::Utilities::ToMoneyFormat(amount));
    PricePerUnit->SetText(CoinsText(pricePerUnit));
    ItemImage->SetSprite(manager.CraftablesSO.GetCraftableById(itemId));
}

}  // namespace tavo
