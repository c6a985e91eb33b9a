/*
 * Answers what the player's stock can craft and adds resources to it. Both crafting checks compare
 * the recipe's needs for one item with the stock, one for a given amount and the other to find the
 * largest amount. Neither takes anything from the stock.
 */
#include "protocol/records/map_inventory.h"

#include <algorithm>
#include <optional>

#include "engine/core/numbers.h"

namespace tavo::KeshServer {

namespace {

/// How many times `stock` covers `need`; 0 when nothing is needed.
int64_t TimesCovered(int64_t stock, int64_t need) {
    if (need == 0) return 0;
    // Dividing the lowest number by -1 would overflow.
    return need == -1 ? SaturatingMultiply(stock, need) : stock / need;
}

}  // namespace

int64_t MapInventory::GetItemAmount(int itemId) const {
    // An item that is not in stock counts as 0, and the lookup adds no entry for it.
    return CraftedItems.Get(itemId);
}

bool MapInventory::CanCraftItem(const CraftableItem& item, int64_t amount) const {
    for (const auto& entry : item.RequiredComponents) {
        const CraftableRequirements& component = OrEmpty(entry);
        if (GetItemAmount(component.RequiredItemId) < SaturatingMultiply(amount, component.AmountRequired))
            return false;
    }
    // Runs to the longer of the two lists, so a need beyond the end of the stock list is still
    // checked.
    for (size_t index = 0; index < std::max(ResourcesAmount.size(), item.RequiredResources.size()); ++index) {
        const int64_t needed = SaturatingMultiply(amount, ValueAt(item.RequiredResources, index));
        if (ValueAt(ResourcesAmount, index) < needed) return false;
    }
    return true;
}

// The scarcest ingredient decides: stocks of 10 and 9 against needs of 3 and 4 cover 3 and 2
// items, so the result is 2. A listed component with an amount of 0 brings the result to 0, while
// a resource need of 0 is passed over.
int64_t MapInventory::HowManyCanCraft(const CraftableItem& item) const {
    std::optional<int64_t> fewest;
    const auto limitTo = [&fewest](int64_t count) { fewest = std::min(fewest.value_or(count), count); };
    for (const auto& component : item.RequiredComponents) {
        if (component) limitTo(TimesCovered(GetItemAmount(component->RequiredItemId), component->AmountRequired));
    }
    for (size_t index = 0; index < item.RequiredResources.size(); ++index) {
        const int64_t need = item.RequiredResources[index];
        if (need != 0) limitTo(ToInt32(TimesCovered(ValueAt(ResourcesAmount, index), need)));
    }
    return fewest.value_or(0);
}

void MapInventory::AddResources(const ResourceAmounts& resources) {
    // A short stock list is lengthened first, since the loop would otherwise drop what is added to
    // the missing entries.
    ResourcesAmount.resize(std::max(ResourcesAmount.size(), kResourceCount));
    for (size_t index = 0; index < ResourcesAmount.size(); ++index) {
        const int64_t sum = SaturatingAdd(ResourcesAmount[index], ValueAt(resources, index));
        // A stock that the server sent no limit for has none.
        ResourcesAmount[index] = index < ResourcesLimit.size() ? std::min(sum, ResourcesLimit[index]) : sum;
    }
}

}  // namespace tavo::KeshServer
