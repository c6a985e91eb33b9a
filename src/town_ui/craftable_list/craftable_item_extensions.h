#pragma once

#include <array>

#include "protocol/records/crafting.h"

namespace tavo::KeshServer::CraftableItemExtensions {

using BaseResources = std::array<int64_t, kResourceCount>;

/// The resources that one `item` takes with all its components. The count of a recipe ends at the first component that
/// `availableItems` lacks, or that leads back to itself.
BaseResources GetBaseResources(const CraftableItem& item, const List<CraftableItem>& availableItems);

int64_t GetTotalBaseResources(const CraftableItem& item, const List<CraftableItem>& availableItems);

}  // namespace tavo::KeshServer::CraftableItemExtensions
