/*
 * Takes an update into the held state: first the diff against the old parts, then the parts that
 * the update carries.
 */
#include "protocol/state/data_state.h"

#include <utility>

namespace tavo::KeshServer {

void DataState::AppendData(const DataUpdate& update) {
    // Must precede the replacements below: once a part is replaced, both sides are the same record
    // and its changes would vanish.
    DataDiff = {.MapDiff = {update, Map},
                .InventoryDiff = {update, Inventory},
                .UserDiff = {update, LoggedUser},
                .CraftingQDiff = {update, CraftingQ},
                .OrderQDiff = {update, Quests}};

    ReplaceIfPresent(Map, update.Map);
    ReplaceIfPresent(AvailiableBuildings, update.AvailiableBuildings);
    ReplaceIfPresent(Inventory, update.Inventory);
    ReplaceIfPresent(LoggedUser, update.LoggedUser);
    ReplaceIfPresent(CraftingQ, update.CraftingQ);
    ReplaceIfPresent(AvailiableCraftables, update.AvailiableCraftables);
    ReplaceIfPresent(Quests, update.Quests);
    ReplaceIfPresent(AuctionData, update.AuctionData);
}

// Goes through a whole update, so that DataDiff is renewed as well.
void DataState::AppendData(std::shared_ptr<User> user) {
    DataUpdate update;
    update.LoggedUser = std::move(user);
    AppendData(update);
}

}  // namespace tavo::KeshServer
