#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "server/player/player_state.h"

namespace tavo::server {

struct World;

/// Thrown by a rule before it has changed anything. Its text is shown to the player.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& reason) {
    if (!condition) throw Refusal(reason);
}

/// What the rules work on: one player's state, in the world, at one moment.
struct Player : PlayerState {
    const server::World& World;
    int64_t Now = 0;  ///< Unix seconds.

    /// The parts that the client has yet to be sent.
    DataToUpdate Changed = DataToUpdate::None;
    ArenaDataToUpdate ArenaChanged = ArenaDataToUpdate::None;
    /// Answers that are not part of the state; the next update takes them along.
    std::shared_ptr<AuctionsViewData> OrderBook;
    std::shared_ptr<ArenaBattleData> Battle;

    int NewId() { return ++LastId; }

    /// A generator whose draws follow from the saved state, so that a game can be replayed.
    Random Dice() {
        Random seeds(static_cast<uint64_t>(Luck));
        Luck = static_cast<int64_t>(seeds.Next());
        return Random(seeds.Next());
    }
};

// The two draw in different ways, which they keep so that a saved state goes on as it always has.

/// One entry of a pool that is not empty.
template <class T>
const T& DrawOne(Random dice, const std::vector<T>& pool) {
    return pool[dice.Next() % pool.size()];
}

/// Removes one entry of a pool that is not empty, and returns it.
template <class T>
T TakeAny(Random& dice, std::vector<T>& pool) {
    const auto drawn = pool.begin() + dice.Range(0, static_cast<int>(pool.size()));
    T taken = std::move(*drawn);
    pool.erase(drawn);
    return taken;
}

}  // namespace tavo::server
