#pragma once

#include <string>
#include <utility>

#include "tests/support/game_fixture.h"

namespace tavo::test {

/// The base of the tests that are played once in each orientation. Write them with TEST_P, and end the file with
/// TAVO_PLAY_EITHER_WAY_UP(Suite).
class EitherWayUp : public GameFixture, public testing::WithParamInterface<std::string> {
protected:
    EitherWayUp() {
        if (IsUpright()) std::swap(options.Size.x, options.Size.y);
    }

    /// The one that the game starts in: "Landscape" or "Portrait".
    static const std::string& Orientation() { return GetParam(); }
    static bool IsUpright() { return Orientation() == "Portrait"; }

    /// Enters the town with the workshop showing; upright it is the panel that shows when no other does.
    void OpenWorkshop() {
        EnterTown();
        if (!IsUpright()) player.Tap("Buttons/Crafting");
    }
};

}  // namespace tavo::test

#define TAVO_PLAY_EITHER_WAY_UP(Suite)                                          \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("Landscape", "Portrait"), \
                             [](const auto& run) { return run.param; })
