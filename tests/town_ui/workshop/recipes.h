/*
 * Builds craftable items for the workshop tests from an id, components, resources and a tier, so
 * that a test can state a whole recipe in one expression.
 */
#pragma once

#include "protocol/records/crafting.h"

namespace tavo::test {

using Craftables = KeshServer::List<KeshServer::CraftableItem>;

/// `components` are pairs of an id and an amount.
inline std::shared_ptr<KeshServer::CraftableItem> Recipe(int id, const std::vector<std::pair<int, int>>& components,
                                                         std::array<int64_t, 3> resources = {}, int tier = 1) {
    auto item = std::make_shared<KeshServer::CraftableItem>();
    item->CraftableId = id;
    item->Name = "Item " + std::to_string(id);
    item->Tier = tier;
    for (const auto& [componentId, amount] : components) {
        item->RequiredComponents.push_back(std::make_shared<KeshServer::CraftableRequirements>(componentId, amount));
    }
    // Fills the first three resource slots in order, so {4, 0, 1} means 4 of resource 0 and 1 of
    // resource 2.
    std::ranges::copy(resources, item->RequiredResources.begin());
    return item;
}

}  // namespace tavo::test
