/*
 * Wallet arithmetic that saturates instead of overflowing, and the construction of a User.
 */
#include "protocol/records/user.h"

#include <algorithm>
#include <utility>

#include "engine/core/numbers.h"

namespace tavo::KeshServer {

void Wallet::AddValue(int64_t value, GameCurrency currency) {
    int64_t& balance = currency == GameCurrency::Coins ? Coins : Diamonds;
    balance = SaturatingAdd(balance, value);
}

void Wallet::SubtractValue(int64_t value, GameCurrency currency) {
    int64_t& balance = currency == GameCurrency::Coins ? Coins : Diamonds;
    balance = SaturatingSubtract(balance, value);
    // Clamps both balances, whichever was charged: taking 30 from 20 coins gives -10, then 0.
    Coins = std::max<int64_t>(Coins, 0);
    Diamonds = std::max<int64_t>(Diamonds, 0);
}

User::User(NullableText userId, std::shared_ptr<KeshServer::Wallet> wallet, int level)
    : UserId(std::move(userId)),
      Wallet(std::move(wallet)),
      LevelDets(std::make_shared<LevelDetails>()),
      PublicDets(std::make_shared<PublicDetails>()) {
    // LevelDets was made in the initializer list, so it is never null here, while Wallet may be.
    LevelDets->Level = level;
}

}  // namespace tavo::KeshServer
