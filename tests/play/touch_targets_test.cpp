#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/player/preparation.h"
#include "tests/support/game_fixture.h"
#include "tests/support/layout_audit.h"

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
    {"Leaderboard", Tapping({"Buttons/Social", "Drawer/Leaderboard"})},
    {"Settings", Tapping({"Buttons/Settings"})},
};

class TouchTargets : public test::GameFixture, public testing::WithParamInterface<Screenful> {
protected:
    /// The faults in what can be touched: targets too small, and touches that land on another control.
    static std::vector<std::string> TouchFaults() {
        std::vector<std::string> faults = test::AuditLayout();
        std::erase_if(faults, [](const std::string& fault) {
            return fault.find(": touch") == std::string::npos && fault.find(": a tap") == std::string::npos;
        });
        return faults;
    }

    /// A tap at the middle of what each control draws reaches that control, unless something is drawn over it.
    void AuditSize(const std::string& name, Vector2Int size) {
        player.Resize(size.x, size.y);
        player.Screenshot(fmt::format("{}-{}x{}", name, size.x, size.y));
        for (const std::string& fault : TouchFaults())
            ADD_FAILURE() << name << " at " << size.x << "x" << size.y << ": " << fault;
    }
};

TEST_P(TouchTargets, AreFullSizedAtEverySize) {
    Prepare([](server::Player& owner) {
        server::SetLevel(owner, 8);
        server::MakeRich(owner);
    });
    EnterTown();
    const Screenful& screen = GetParam();
    screen.Open(player, false);
    for (const Vector2Int size : {Vector2Int{1280, 720}, Vector2Int{2400, 1080}, Vector2Int{1024, 768}}) {
        AuditSize(screen.Name, size);
    }
    player.Resize(720, 1280);
    screen.Open(player, true);
    AuditSize(screen.Name, {720, 1280});
}

INSTANTIATE_TEST_SUITE_P(, TouchTargets, testing::ValuesIn(kTownScreens),
                         [](const auto& screen) { return screen.param.Name; });

}  // namespace
}  // namespace tavo
