#include "server/player/preparation.h"
#include "tests/support/game_fixture.h"

namespace tavo {
namespace {

class Hud : public test::GameFixture {};

TEST_F(Hud, FitsEveryScreen) {
    EnterTown();
    player.ScreenshotAllSizes("hud");
    player.Tap("Buttons/Settings");
    player.Turn();
    player.Tap("Buttons/Settings");
    player.ScreenshotAllSizes("settings");
}

}  // namespace
}  // namespace tavo
