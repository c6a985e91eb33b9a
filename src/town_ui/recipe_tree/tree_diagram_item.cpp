/*
 * Fills a cell from its data, which StandAlone or the diagram must have set before, and passes a
 * tap first to the cell's own action and then to its diagram, where it has them.
 */
#include "town_ui/recipe_tree/tree_diagram_item.h"

#include "base/number_formats.h"
#include "core/hub/static_manager.h"
#include "town_ui/ui_manager.h"

namespace tavo::Lorvane {
namespace {

using KeshServer::Utilities::ToMoneyFormat;

std::string HaveAndNeed(int craftableId, int64_t need) {
    // The plain numbers decide the colour, not their formatted text: 4 of 5 is red, 5 of 5 is not.
    const int64_t have = StaticManager::Instance()->Inventory->GetItemAmount(craftableId);
    return RedIf(have < need, ToMoneyFormat(have) + "/" + ToMoneyFormat(need));
}

}  // namespace

TreeDiagramItem& TreeDiagramItem::StandAlone(int craftableId, int64_t amount, std::function<void()> action) {
    front->SetActive(false);
    rear->SetActive(false);
    // A new node, so the one that the cell had before stays unchanged for whoever shares it.
    data = std::make_shared<Data>(Data{.CraftableId = craftableId, .RequiredAmount = amount});
    onSelect = std::move(action);
    return *this;
}

void TreeDiagramItem::TavoInit() {
    if (data->ResourceId == -1) {
        ItemIcon->SetSprite(UiManager::Instance()->CraftablesSO.GetCraftableById(data->CraftableId));
        AmountText->SetText(HaveAndNeed(data->CraftableId, data->RequiredAmount));
    } else {
        ResourceIcon->SetSprite(UiManager::Instance()->ResourcesSO.GetCraftableById(data->ResourceId));
        AmountText->SetText(std::to_string(data->RequiredAmount));
        // Only a resource switches the holders; a craftable is shown with them as they stand.
        ResourceIconHolder->SetActive(true);
        ItemIconHolder->SetActive(false);
    }
    AmountHolder->SetActive(!data->Root);
    RootMark->SetActive(data->Root);
    nameText->SetText(data->name);
}

void TreeDiagramItem::MapQuestRewardInit() {
    ItemIcon->SetSprite(UiManager::Instance()->CraftablesSO.GetCraftableById(data->CraftableId));
    AmountText->SetText(ToMoneyFormat(data->RequiredAmount));
}

void TreeDiagramItem::OnSelect() {
    // The action may give this cell another one.
    if (const auto action = onSelect) action();
    if (linkedTreeDiagram) linkedTreeDiagram->OnSelectItem(*this);
}

}  // namespace tavo::Lorvane
