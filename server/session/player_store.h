#pragma once

#include <filesystem>
#include <map>

#include "server/player/player.h"

namespace tavo::server {

/// The account that a token signs in to: that of "local.<account>.<serial>", or else the token itself, which is then
/// a development user id. Empty for a token that is no good.
std::string AccountOf(std::string_view token);

/// Owns the players, and keeps each in a file that is replaced atomically.
class PlayerStore {
public:
    /// With an empty `folder` nothing is read or written.
    PlayerStore(const World& world, std::filesystem::path folder, uint64_t seed);

    /// The account's player, caught up to `now`; loaded or made on first use. Lives as long as the store.
    Player& Open(const std::string& account, int64_t now);
    /// A failure is logged, and play goes on from memory.
    void Save(const Player& player) const;

private:
    std::filesystem::path FileOf(const std::string& publicId) const;
    std::optional<PlayerState> Load(const std::string& publicId) const;
    Player LoadOrMake(const std::string& account, int64_t now) const;

    const World& world_;
    std::filesystem::path folder_;
    uint64_t seed_;
    std::map<std::string, Player> players_;
};

}  // namespace tavo::server
