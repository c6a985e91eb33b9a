#pragma once

#include <cstdint>
#include <memory>

#include "protocol/records/values.h"

namespace tavo::KeshServer {

struct Wallet {
    enum class GameCurrency { Coins = 0, Diamonds = 1 };

    int64_t Coins = 0;
    int64_t Diamonds = 0;

    /// Any currency but Coins counts as diamonds.
    void AddValue(int64_t value, GameCurrency currency);
    /// Leaves neither balance below zero.
    void SubtractValue(int64_t value, GameCurrency currency);

    void Fields(auto& field) {
        field("Coins", Coins);
        field("Diamonds", Diamonds);
    }
};

struct LevelDetails {
    int Level = 1;
    int64_t ExperienceInLevel = 0;
    int64_t ExperienceNeeded = 0;  ///< To finish the current level; -1 at the highest.

    void Fields(auto& field) {
        field("Level", Level);
        field("ExperienceInLevel", ExperienceInLevel);
        field("ExperienceNeeded", ExperienceNeeded);
    }
};

/// What other players see of a player.
struct PublicDetails {
    NullableText PublicId;
    NullableText DisplayName;
    int SelectedAvatar = -1;  ///< -1 for none.

    void Fields(auto& field) {
        field("PublicId", PublicId);
        field("DisplayName", DisplayName);
        field("SelectedAvatar", SelectedAvatar);
    }
};

/// The player.
struct User {
    NullableText UserId;
    std::shared_ptr<KeshServer::Wallet> Wallet;
    std::shared_ptr<LevelDetails> LevelDets;
    std::shared_ptr<PublicDetails> PublicDets;

    User() : User({}, nullptr, 0) {}
    User(NullableText userId, std::shared_ptr<KeshServer::Wallet> wallet, int level);

    void Fields(auto& field) {
        field.ClientOnly("UserId", UserId);
        field("Wallet", Wallet);
        field("LevelDets", LevelDets);
        field("PublicDets", PublicDets);
    }
};

}  // namespace tavo::KeshServer
