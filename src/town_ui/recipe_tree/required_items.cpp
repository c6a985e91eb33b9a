/*
 * Fills the holder's first children in the order of the items, makes new cells where they run out,
 * and discards those left over.
 */
#include "town_ui/recipe_tree/required_items.h"

#include "core/hub/static_manager.h"
#include "engine/core/numbers.h"
#include "town_ui/recipe_tree/tree_diagram_item.h"
#include "town_ui/ui_manager.h"

namespace tavo {

void ShowRequiredItems(SceneObject& holder, const ObjectTemplate& cellTemplate,
                       const KeshServer::Dictionary<int, int>& items) {
    const KeshServer::MapInventory& inventory = *StaticManager::Instance()->Inventory;
    int count = 0;
    for (const auto& [id, amount] : items) {
        // Needing 5 with 2 in stock leaves 3 missing; a surplus counts as 0. The tap keeps this
        // number, so it reflects the stock at the time of the call.
        const int missing = std::max(ToInt32(SaturatingSubtract<int64_t>(amount, inventory.GetItemAmount(id))), 0);
        const SceneObject& cell = count < holder.ChildCount() ? holder.Child(count) : cellTemplate.Instantiate(&holder);
        cell.Get<Lorvane::TreeDiagramItem>()
            ->StandAlone(id, amount, WeakBind(UiManager::Instance(), &UiManager::OnQuestItemSelect, id, missing))
            .TavoInit();
        ++count;
    }
    while (holder.ChildCount() > count) Discard(holder.Child(count));
}

}  // namespace tavo
