#pragma once

#include "server/player/player.h"

namespace tavo::server {

/// A price or a reward.
struct Goods {
    int64_t Coins = 0;
    int64_t Diamonds = 0;
    int64_t Dirov = 0;
    ResourceAmounts Resources;
    Dictionary<int, int64_t> Items;  ///< Crafted item id to amount.

    static Goods Money(Wallet::GameCurrency currency, int64_t amount);
    Goods& With(const Dictionary<int, int>& items);
};

/// Takes all of `price`, or refuses with what is short and takes nothing.
void Charge(Player& player, const Goods& price);

/// Resources beyond the stores' limits are lost.
void Grant(Player& player, const Goods& reward);

}  // namespace tavo::server
