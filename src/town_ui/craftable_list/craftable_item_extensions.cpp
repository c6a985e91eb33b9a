/*
 * Breaks a craftable item down into base resources by following the recipes of its components,
 * with sums and products that stop at the limit instead of wrapping.
 */
#include "town_ui/craftable_list/craftable_item_extensions.h"

#include <numeric>
#include <set>

#include "engine/core/numbers.h"

namespace tavo::KeshServer::CraftableItemExtensions {
namespace {

// `above` holds the ids on the path down to this item. It is passed by value, so components side
// by side do not see each other's ids.
BaseResources CountBelow(const CraftableItem& item, const List<CraftableItem>& availableItems, std::set<int> above) {
    above.insert(item.CraftableId);
    BaseResources total{};
    for (size_t i = 0; i < total.size(); ++i) total[i] = ValueAt(item.RequiredResources, i);
    for (const auto& component : item.RequiredComponents) {
        const auto recipe = FindBy(availableItems, &CraftableItem::CraftableId, component->RequiredItemId);
        if (!recipe || above.contains(recipe->CraftableId)) break;
        const BaseResources each = CountBelow(*recipe, availableItems, above);
        for (size_t i = 0; i < total.size(); ++i) {
            // An item that takes 5 of a resource itself, and 3 components of 2 each, comes to 5 +
            // 3 * 2 = 11.
            total[i] = SaturatingAdd(total[i], SaturatingMultiply(each[i], component->AmountRequired));
        }
    }
    return total;
}

}  // namespace

BaseResources GetBaseResources(const CraftableItem& item, const List<CraftableItem>& availableItems) {
    return CountBelow(item, availableItems, {});
}

int64_t GetTotalBaseResources(const CraftableItem& item, const List<CraftableItem>& availableItems) {
    const BaseResources resources = GetBaseResources(item, availableItems);
    return std::accumulate(resources.begin(), resources.end(), int64_t{0}, SaturatingAdd<int64_t>);
}

}  // namespace tavo::KeshServer::CraftableItemExtensions
