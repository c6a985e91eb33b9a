/*
 * Answers how many of one purchasable a player owns, from OwnedItems.
 */
#include "protocol/records/purchasables.h"

namespace tavo::KeshServer {

int PurchasableInventory::GetPurchasableAmount(int avatarId) const {
    return OwnedItems.Get(avatarId);
}

}  // namespace tavo::KeshServer
