#include "tests/support/faults/veteran.h"
#include "tests/support/game_fixture.h"

namespace tavo {
namespace {

using SoundMessage = test::GameFixture;

TEST_F(SoundMessage, HasTheLastWordOverWhatTheServerSentBeforeIt) {
    EnterTown();
    // The server sends the whole state again, which the client has not read yet.
    Prepare([](server::Player&) {});
    EXPECT_TRUE(test::HudFollowsASoundMessage(*this));
}

}  // namespace
}  // namespace tavo
