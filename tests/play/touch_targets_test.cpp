#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/player/preparation.h"
#include "tests/support/game_fixture.h"
#include "tests/support/layout_audit.h"
#include "tests/support/lobby_fixture.h"
#include "tests/support/screen_sizes.h"

namespace tavo {
namespace {

/// A screen of the town, and the taps that open it from the bare town. Each layout has panels of its own, so the taps
/// are made in both.
struct Screenful {
    std::string Name;
    std::function<void(test::Player&, bool upright)> Open;

    friend void PrintTo(const Screenful& screen, std::ostream* out) { *out << screen.Name; }
};

std::function<void(test::Player&, bool)> Tapping(std::initializer_list<std::string_view> paths) {
    std::vector<std::string> list(paths.begin(), paths.end());
    return [list](test::Player& player, bool) {
        for (const std::string& path : list) player.Tap(path);
    };
}

/// The portrait layout shows the workshop unless a panel covers the lower half.
void OpenWorkshop(test::Player& player, bool upright) {
    if (!upright) player.Tap("Buttons/Crafting");
}

const Screenful kTownScreens[] = {
    {"Hud", [](test::Player&, bool) {}},
    {"SocialDrawer", Tapping({"Buttons/Social"})},
    {"Builder", Tapping({"Buttons/Build"})},
    {"BuildInfo", Tapping({"Buttons/Build", "Building/InfoButton"})},
    {"Placement", Tapping({"Buttons/Build", "Buildings/Building"})},
    {"Workshop", OpenWorkshop},
    {"OrderConfirmation",
     [](test::Player& player, bool upright) {
         OpenWorkshop(player, upright);
         for (const std::string_view recipe : {"Tier 1", "Plank"}) {
             player.ScrollToText("Craftables", recipe);
             player.TapText(recipe, "Craftables");
         }
         player.TapText("Craft", "Diagram");
     }},
    {"Quests", Tapping({"Buttons/Quests"})},
    {"Market", Tapping({"Buttons/Market"})},
    {"Shop", Tapping({"Buttons/Shop"})},
    {"Profile", Tapping({"Player/Profile"})},
    {"ChangeName", Tapping({"Player/Profile", "EditName"})},
    {"AvatarSelection", Tapping({"Player/Profile", "ChangeAvatar"})},
    {"SearchOrCraft", Tapping({"Buttons/Quests", "Orders/ItemHolder/Button"})},
    {"MarketSell", Tapping({"Buttons/Market", "SellTab"})},
    {"Leaderboard", Tapping({"Buttons/Social", "Drawer/Leaderboard"})},
    {"Settings", Tapping({"Buttons/Settings"})},
};

/// The audit measures touch targets by where touches out from each control's middle still land on it, and finds taps
/// at a control's middle that a neighbour's widened touch area takes; whatever else it finds is wrong as well.
void AuditSize(test::Player& player, const std::string& name, Vector2Int size) {
    player.Resize(size.x, size.y);
    player.Screenshot(fmt::format("{}-{}x{}", name, size.x, size.y));
    for (const std::string& fault : test::AuditLayout()) {
        ADD_FAILURE() << name << " at " << size.x << "x" << size.y << ": " << fault;
    }
}

bool IsUpright(Vector2Int size) {
    return size.x < size.y;
}

/// Long enough for a panel to open.
constexpr float kSettleSeconds = 0.4f;

class TownTouchTargets : public test::GameFixture, public testing::WithParamInterface<Screenful> {};

TEST_P(TownTouchTargets, AreFullSizedAtEverySize) {
    Prepare([](server::Player& owner) {
        server::SetLevel(owner, 8);
        server::MakeRich(owner);
    });
    EnterTown();
    const Screenful& screen = GetParam();
    screen.Open(player, false);
    player.Wait(kSettleSeconds);
    // Those on their side first; the upright layout's panels are opened at the first upright size.
    for (const bool upright : {false, true}) {
        bool opened = !upright;
        for (const Vector2Int size : test::kScreenSizes) {
            if (IsUpright(size) != upright) continue;
            if (!opened) {
                player.Resize(size.x, size.y);
                screen.Open(player, true);
                player.Wait(kSettleSeconds);
                opened = true;
            }
            AuditSize(player, screen.Name, size);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TownTouchTargets, testing::ValuesIn(kTownScreens),
                         [](const auto& screen) { return screen.param.Name; });

/// The arena's screens, from its lobby. Each is one layout, for which a tall window turns.
const Screenful kArenaScreens[] = {
    {"Battle", [](test::Player&, bool) {}},
    {"Character", Tapping({"Tabs/Character"})},
    {"Appearance", Tapping({"Tabs/Character", "EditAppearance"})},
    {"ChangeGear", Tapping({"Tabs/Character", "GearButtons/MainHand"})},
    {"Forge", Tapping({"Tabs/Gear"})},
    {"Skills", Tapping({"Tabs/Skills"})},
};

class ArenaTouchTargets : public test::LobbyFixture, public testing::WithParamInterface<Screenful> {};

TEST_P(ArenaTouchTargets, AreFullSizedAtEverySize) {
    Prepare([](server::Player& hero) { server::SetLevel(hero, 8); });
    EnterLobby();
    const Screenful& screen = GetParam();
    screen.Open(player, false);
    player.Wait(kSettleSeconds);
    for (const Vector2Int size : test::kScreenSizes) AuditSize(player, "Arena" + screen.Name, size);
}

INSTANTIATE_TEST_SUITE_P(, ArenaTouchTargets, testing::ValuesIn(kArenaScreens),
                         [](const auto& screen) { return screen.param.Name; });

}  // namespace
}  // namespace tavo
