#include <stdexcept>

#include "arena/battle/flow/battle_manager.h"
#include "arena/hub/result/arena_loading_manager.h"
#include "benchmarks/allocation_count.h"
#include "benchmarks/figure.h"
#include "engine/scene/scenes.h"
#include "scenes/arena/result/overlay_placement.h"
#include "tests/support/faults/screens.h"
#include "tests/support/lobby_fixture.h"

namespace tavo::bench {
namespace {

constexpr int kCalls = 100;

/// Allocations in `kCalls` calls of the component's after-frame work with no frame between them, so that nothing moves.
template <class T>
int64_t StillAllocations() {
    T* component = FindComponent<T>();
    if (!component) return -1;
    const int64_t before = AllocationCount();
    for (int call = 0; call < kCalls; ++call) component->OnAfterFrame();
    return AllocationCount() - before;
}

// The versus screen's names, and the outcome's title over the fighters of a battle that has just ended.
const Figure kOverlayAllocations("overlay_still_allocations", AtMost(0), Kind::Counted, [] {
    test::GameRig game;
    game.EnterTown();
    game.player.Tap("Arena");
    test::WaitForScene(game.player, TavoScenes::ArenaMain);
    game.player.Tap("BattleTab/Fight");
    game.player.WaitUntil([] { return FindComponent<NamesInOneSize>() != nullptr; });
    game.player.Wait(0.5f);
    const int64_t names = StillAllocations<NamesInOneSize>();
    test::WaitForScene(game.player, TavoScenes::ArenaDungeon1);
    test::LobbyFixture::Wipe(FindComponent<BattleManager>()->TeamB);
    game.player.WaitUntil([&] { return game.player.Sees("Victory"); });
    game.player.Wait(0.6f);
    const int64_t title = StillAllocations<TitleClearOfFighters>();
    if (names < 0 || title < 0) throw std::runtime_error("The versus names or the outcome title were not shown");
    return static_cast<double>(names + title);
});

}  // namespace
}  // namespace tavo::bench
