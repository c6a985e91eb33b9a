#pragma once

#include "protocol/records/crafting.h"
#include "town_ui/recipe_tree/tree_data.h"

namespace tavo {

enum class RecipeForm {
    Short,  ///< What the item itself needs.
    Full,   ///< And what those need in turn, down to the resources.
};

/// The tree of what one `item` takes. A component is a leaf when `craftables` lacks it or it leads back to itself.
std::vector<Lorvane::Series> RecipeSeries(const KeshServer::CraftableItem& item,
                                          const KeshServer::List<KeshServer::CraftableItem>& craftables,
                                          RecipeForm form);

}  // namespace tavo
