/*
 * Shop records: an item with its price and currency, and the counts that a player owns, which
 * refer to items by id alone.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "protocol/records/dictionary.h"
#include "protocol/records/user.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// An item of the shop, bought with a currency of the game.
struct Purchasable {
    int Id = 0;
    Wallet::GameCurrency Currency = Wallet::GameCurrency::Coins;
    int64_t Price = 0;

    // Makes the class polymorphic, so that As and AllOf can tell a UserAvatar from a plain
    // Purchasable by typeid.
    virtual ~Purchasable() = default;

    void Fields(auto& field) {
        field("Id", Id);
        field("Currency", Currency);
        field("Price", Price);
    }
};

struct UserAvatar : Purchasable {};

struct PurchasableInventory {
    NullableText UserId;
    Dictionary<int, int> OwnedItems;  ///< Item id to count.

    PurchasableInventory() = default;
    explicit PurchasableInventory(NullableText userId) : UserId(std::move(userId)) {}

    int GetPurchasableAmount(int avatarId) const;

    void Fields(auto& field) {
        // Read and written only under a style with ClientOnlyMembers set.
        field.ClientOnly("UserId", UserId);
        field("OwnedItems", OwnedItems);
    }
};

}  // namespace tavo::KeshServer
