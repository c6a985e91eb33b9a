// Whatever opens over the town stands clear of the HUD's controls or covers them whole, at every screen size.
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/input/selectable.h"
#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/ui/text/text.h"
#include "server/player/preparation.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/town_view.h"
#include "tests/support/widget_search.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"
#include "town/quests/quest_placement_behaviour.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/hud_cover.h"

namespace tavo {
namespace {

using test::Describe;

using testing::IsEmpty;
using Faults = std::vector<std::string>;

using test::kScreenSizes;

/// How far at least a gain rises from its counter while it shows.
constexpr float kGainRiseDp = 30;

/// What the HUD shows and can be tapped, in the layout of the screen's orientation.
constexpr std::array kHudControls{
    "Buttons/Build",  "Buttons/Crafting",  "Buttons/Quests",  "Buttons/Market",      "Buttons/Shop",
    "Buttons/Arena",  "Buttons/Settings",  "Buttons/Social",  "Player/Profile",      "Player/Experience",
    "Player/Level",   "Resources/Wood",    "Resources/Stone", "Resources/Ore",       "Resources/Hourglass",
    "Counters/Coins", "Counters/Diamonds", "Counters/Dirov",  "Counters/Population",
};

std::string InLayout(std::string_view path) {
    return fmt::format("{}/{}", Screen::Size().x > Screen::Size().y ? "Landscape" : "Portrait", path);
}

/// The first shown object at `path`, or none.
const SceneObject* FirstShown(std::string_view path) {
    for (const SceneObject* object : test::ObjectsAt(path)) {
        if (object->IsActive() && !test::ShownRect(*object).IsEmpty()) return object;
    }
    return nullptr;
}

/// The box around what shows of the first shown object at `path`; empty when none shows.
Rect Shown(std::string_view path) {
    const SceneObject* object = FirstShown(path);
    return object ? test::ShownRect(*object) : Rect{};
}

/// What shows of it, a box for each picture and text: a panel's ribbon and close button stand out of its frame.
std::vector<Rect> ShapeOf(std::string_view path) {
    const SceneObject* object = FirstShown(path);
    return object ? test::ShownRects(*object) : std::vector<Rect>{};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > 0.5f && both.Height() > 0.5f;
}

/// Of the points spread over what `shape` shows, how many lie under `cover`, and how many there are. The HUD's
/// buttons, bars and badges are round or have round ends, so the points lie within the oval that each box holds.
std::pair<int, int> PointsUnder(const std::vector<Rect>& cover, const std::vector<Rect>& shape) {
    constexpr int kAcross = 12;
    constexpr float kInset = 1;
    int under = 0;
    int all = 0;
    for (const Rect& part : shape) {
        const Rect inner = ui::Insets::All(kInset).Shrink(part);
        if (inner.Width() <= 0 || inner.Height() <= 0) continue;
        for (int row = 0; row <= kAcross; ++row) {
            for (int column = 0; column <= kAcross; ++column) {
                const Vector2 share = Vector2(column, row) / static_cast<float>(kAcross);
                if (glm::length(share - 0.5f) > 0.5f) continue;
                const Vector2 point = inner.Min + inner.Size() * share;
                ++all;
                if (std::ranges::any_of(cover, [&](const Rect& box) { return box.Contains(point); })) ++under;
            }
        }
    }
    return {under, all};
}

/// What the open panels that dim the town show of their dialogs.
std::vector<Rect> OpenDialogShapes() {
    std::vector<Rect> shapes;
    for (const HudCover* cover : FindComponents<HudCover>()) {
        if (!cover->IsEnabled() || !cover->Object().IsActive() || !cover->Dialog) continue;
        std::ranges::move(test::ShownRects(cover->Dialog->Object()), std::back_inserter(shapes));
    }
    return shapes;
}

/// A line for each HUD control that what `shape` shows lies partly over. A pop-up may lie over a control that the
/// panel below it hides whole.
Faults PartlyCovered(std::string_view what, const std::vector<Rect>& shape) {
    Faults faults;
    Rect box;
    for (const Rect& part : shape) box = box.IsEmpty() ? part : box.Union(part);
    std::vector<Rect> covers = OpenDialogShapes();
    covers.insert(covers.end(), shape.begin(), shape.end());
    for (const char* control : kHudControls) {
        const std::vector<Rect> hud = ShapeOf(InLayout(control));
        const auto [under, all] = PointsUnder(covers, hud);
        if (PointsUnder(shape, hud).first == 0 || under == all) continue;
        faults.push_back(fmt::format("{} {} lies over {} of {} points of {} {}", what, Describe(box), under, all,
                                     control, Describe(Shown(InLayout(control)))));
    }
    return faults;
}

/// Where a gain showed first and last, in screen pixels.
struct GainPath {
    std::string Text;
    Rect First;
    Rect Last;
};

/// What a rising gain lies over of the texts and controls that the screen shows beside the gains and the counters,
/// where the gains start: a line for each, by its path. Notes in `paths` where each gain that shows is.
std::map<std::string, std::string> UnderTheGains(std::map<const ui::Graphic*, GainPath>& paths) {
    const SceneObject& gainsRoot = *test::ObjectsAt("Gains").front();
    const SceneObject& counters = *test::ObjectsAt(InLayout("Counters")).front();
    std::vector<test::Mark> gains;
    std::vector<test::Mark> others;
    for (const test::Mark& mark : test::ShownMarks()) {
        const SceneObject& object = mark.Graphic->Object();
        if (object.IsWithin(gainsRoot)) {
            gains.push_back(mark);
            if (mark.Alpha <= 0) continue;
            const auto [path, first] = paths.try_emplace(
                mark.Graphic, dynamic_cast<const ui::Text*>(mark.Graphic)->PlainText(), mark.Place, mark.Place);
            path->second.Last = mark.Place;
        } else if (!object.IsWithin(counters) &&
                   (dynamic_cast<const ui::Text*>(mark.Graphic) || object.Get<ui::Control>() != nullptr)) {
            others.push_back(mark);
        }
    }
    std::map<std::string, std::string> under;
    for (const test::Mark& gain : gains) {
        for (const test::Mark& other : others) {
            if (!Overlap(gain.Place, other.Place)) continue;
            const auto* text = dynamic_cast<const ui::Text*>(other.Graphic);
            under.emplace(
                other.Graphic->Object().Path(),
                fmt::format("\"{}\" {} at {:.2f} lies over {}{}",
                            dynamic_cast<const ui::Text*>(gain.Graphic)->PlainText(), Describe(gain.Place), gain.Alpha,
                            Describe(other.Place), text ? fmt::format(" \"{}\"", text->PlainText()) : ""));
        }
    }
    return under;
}

/// Where the main camera shows the building: the box around the corners of its bounds.
Rect OnScreen(const BuildingsBehaviour& building) {
    const Bounds world = building.ShownBounds();
    Rect box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{(corner & 1) != 0 ? world.Max.x : world.Min.x,
                            (corner & 2) != 0 ? world.Max.y : world.Min.y,
                            (corner & 4) != 0 ? world.Max.z : world.Min.z};
        const Vector2 screen(Camera::Main()->WorldToScreenPoint(point));
        box = corner == 0 ? Rect{screen, screen} : box.Union({screen, screen});
    }
    return box;
}

class HudClearance : public test::GameFixture {
protected:
    void SetUp() override {
        Prepare([](server::Player& owner) {
            server::SetLevel(owner, 12);
            server::MakeRich(owner);
        });
        EnterTown();
    }

    /// Does `open` in both layouts, then at every size does `arrange` and checks what `check` finds, with a screenshot
    /// of each.
    Faults AtEverySize(const std::string& name, const std::function<void()>& open, const std::function<Faults()>& check,
                       const std::function<void()>& arrange = {}) {
        for (int turn = 0; turn < 2; ++turn) {
            if (open) open();
            player.Turn();
        }
        Faults faults;
        for (const Vector2Int size : kScreenSizes) {
            player.Resize(size.x, size.y);
            if (arrange) arrange();
            player.Wait(0.3f);
            const std::string sized = fmt::format("{}-{}x{}", name, size.x, size.y);
            player.Screenshot(sized);
            for (const std::string& fault : check()) faults.push_back(sized + ": " + fault);
        }
        player.Resize(kScreenSizes[0].x, kScreenSizes[0].y);
        return faults;
    }

    static Faults Clear(std::initializer_list<std::string_view> panels) {
        Faults faults;
        for (const std::string_view panel : panels) {
            const Rect box = Shown(panel);
            if (box.IsEmpty()) {
                faults.push_back(fmt::format("{} does not show", panel));
                continue;
            }
            std::ranges::move(PartlyCovered(panel, ShapeOf(panel)), std::back_inserter(faults));
        }
        return faults;
    }

    static BuildingsBehaviour& Building(int buildingId) {
        const auto& spawned = BuildingsManager::Instance()->SpawnedBuildings;
        return *std::ranges::find(spawned, buildingId, &SpawnedBuildingData::BuildingId)->BuildingBehaviour;
    }

    void Select(int buildingId) {
        const Vector3 place = Building(buildingId).Object().Position();
        Selectable::DeselectAll();
        test::LookAt(player, {place.x, place.z}, 24);
        player.TapWorld(place);
    }

    void Visit() {
        const auto visitors = FindComponents<QuestPlacementBehaviour>();
        ASSERT_FALSE(visitors.empty());
        const Vector3 place = visitors.front()->Object().Position();
        Selectable::DeselectAll();
        test::LookAt(player, {place.x, place.z}, 10);
        player.TapWorld(place);
        player.Step(2);
    }

    /// Pans the camera until the map shows `point` at the fraction `place` of its view.
    void ShowAt(Vector3 point, Vector2 place) {
        SceneObject& rig = test::TownCamera().Object();
        const Vector3 across = rig.Right();
        const Vector3 along = glm::normalize(Vector3(rig.Forward().x, 0, rig.Forward().z));
        const auto screen = [](Vector3 world) { return Vector2(Camera::Main()->WorldToScreenPoint(world)); };
        for (int step = 0; step < 4; ++step) {
            const Rect view = Camera::Main()->PixelViewport();
            const Vector2 miss = view.Min + view.Size() * place - screen(point);
            const float perAcross = screen(point + across).x - screen(point).x;
            const float perAlong = screen(point + along).y - screen(point).y;
            rig.SetPosition(rig.Position() - across * (miss.x / perAcross) - along * (miss.y / perAlong));
            player.Step(2);
        }
        player.Wait(0.3f);
    }

    /// Opens a panel or a pop-up by its buttons in the layout that shows, unless it is open already. Of the buttons
    /// that lead to the last, those that an open panel hides are passed by.
    void Open(const std::vector<std::string>& buttons, const std::string& dialog) {
        if (!Shown(InLayout(dialog)).IsEmpty()) return;
        for (const std::string& button : buttons) {
            if (&button == &buttons.back() || player.CanTap(InLayout(button))) player.Tap(InLayout(button));
        }
    }
};

TEST_F(HudClearance, BubblesOverTheMapStandClearOfTheHud) {
    constexpr int kVillageHall = 14;
    constexpr int kCottage = 1;
    const auto bubble = [] { return Clear({"MapInfoUI/InfoPanel"}); };
    EXPECT_THAT(AtEverySize("clear-hall", [this] { Select(kVillageHall); }, bubble), IsEmpty());
    EXPECT_THAT(AtEverySize("clear-bubble", [this] { Select(kCottage); }, bubble), IsEmpty());
    player.Tap("Button Paint");
    EXPECT_THAT(AtEverySize("clear-paint", {}, bubble), IsEmpty());
    Selectable::DeselectAll();
    EXPECT_THAT(
        AtEverySize("clear-visitor", [this] { Visit(); }, [] { return Clear({"Map Quest/Bubble"}); }), IsEmpty());
}

TEST_F(HudClearance, ThePlacementControlsLeaveTheBuildingAndTheHudInView) {
    constexpr int kMoved = 2;
    Select(kMoved);
    player.Tap("Button Relocate");
    // In the middle of the map, and up in its corner by the settings and the social button.
    for (const auto& [name, place] : {std::pair{"middle", Vector2(0.5f)}, {"corner", Vector2(0.8f, 0.75f)}}) {
        const auto check = [] {
            Faults faults = Clear({"BuildingPlacementUI/Placement", "BuildingPlacementUI/ConfirmationPanel"});
            const Rect building = OnScreen(Building(kMoved));
            for (const char* controls : {"BuildingPlacementUI/Placement", "BuildingPlacementUI/ConfirmationPanel"}) {
                const Rect box = Shown(controls);
                if (Overlap(box, building)) {
                    faults.push_back(
                        fmt::format("{} {} lies over the building {}", controls, Describe(box), Describe(building)));
                }
            }
            return faults;
        };
        const auto pan = [this, place] { ShowAt(Building(kMoved).Object().Position(), place); };
        EXPECT_THAT(AtEverySize(fmt::format("clear-placement-{}", name), {}, check, pan), IsEmpty());
    }
}

TEST_F(HudClearance, LandForSaleStandsClearOfTheHud) {
    constexpr Vector3 kBay{280, 1.2f, 236};
    test::LookAt(player, {kBay.x, kBay.z}, 24);
    player.TapWorld(kBay);
    ASSERT_TRUE(player.SeesWidget("LandPanel"));
    // Up in the map's corner, where the stores, the settings and the social button are.
    for (const auto& [name, place] : {std::pair{"middle", Vector2(0.5f)}, {"corner", Vector2(0.85f, 0.9f)}}) {
        const auto pan = [this, place, kBay] { ShowAt(kBay, place); };
        EXPECT_THAT(
            AtEverySize(fmt::format("clear-land-{}", name), {}, [] { return Clear({"LandPanel"}); }, pan), IsEmpty());
    }
}

TEST_F(HudClearance, PanelsStandClearOfTheHudOrCoverItWhole) {
    struct Case {
        const char* Name;
        std::vector<std::string> Buttons;
        const char* Dialog;
    };
    for (const auto& [name, buttons, dialog] : {
             Case{"builder", {"Buttons/Build"}, "BuilderPanel/PopUp"},
             {"build-info", {"Buttons/Build", "Building/InfoButton"}, "BuildInfoPanel/MainPanel"},
             {"workshop", {"Buttons/Crafting"}, "Workshop/PopUp"},
             {"quests", {"Buttons/Quests"}, "QuestPanel/PopUp"},
             {"get-item", {"Buttons/Quests", "Orders/ItemHolder/Button"}, "ItemSelect/PopUp"},
             {"market", {"Buttons/Market"}, "AHPanel/PopUp"},
             {"store", {"Buttons/Shop"}, "StorePanel/PopUp"},
             {"settings", {"Buttons/Settings"}, "SettingsPanel/PopUp"},
             {"profile", {"Buttons/Player/Profile"}, "ProfilePanel/PopUp"},
             {"avatars", {"Buttons/Player/Profile", "ChangeAvatar"}, "AvatarSelection/PopUp"},
             {"name", {"Buttons/Player/Profile", "EditName"}, "ChangeName/PopUp"},
             {"leaderboard", {"Buttons/Social", "Drawer/Leaderboard"}, "LeaderboardPanel/PopUp"},
         }) {
        EXPECT_THAT(AtEverySize(
                        fmt::format("clear-{}", name), [&] { Open(buttons, dialog); },
                        [&] { return Clear({InLayout(dialog)}); }),
                    IsEmpty());
        UiManager::Instance()->CloseAll(GamePanel::None);
        player.Turn();
        UiManager::Instance()->CloseAll(GamePanel::None);
        player.Turn();
    }
}

TEST_F(HudClearance, NoticesStandClearOfTheHudOrCoverItWhole) {
    showsNews = true;
    EnterTown();
    player.WaitForText("Welcome to the island");
    EXPECT_THAT(AtEverySize("clear-news", {}, [] { return Clear({"News/PopUp"}); }), IsEmpty());
    player.Tap("News/Close");

    Prepare([](server::Player& owner) { server::SetLevel(owner, 6); });
    player.Step(2);
    ASSERT_TRUE(player.SeesWidget("RateUs"));
    EXPECT_THAT(AtEverySize("clear-rate-us", {}, [] { return Clear({"RateUs/PopUp"}); }), IsEmpty());
}

TEST_F(HudClearance, GainsRiseClearOfWhatTheTownShows) {
    // In landscape the counters stand over the top right corner of an open panel, where its close button is and, on the
    // narrower screens, the end of its title: nothing is free below them. What the gains cross there, by the screen's
    // size; each must still be crossed.
    const std::map<std::string, std::vector<std::string>> kCrossed{
        {"quests-1280x720", {"QuestPanel/PopUp/Title/Text", "QuestPanel/PopUp/Close"}},
        {"quests-2400x1080", {"QuestPanel/PopUp/Close"}},
        {"quests-1024x768", {"QuestPanel/PopUp/Title/Text"}},
        {"quests-1280x800", {"QuestPanel/PopUp/Title/Text", "QuestPanel/PopUp/Close"}},
        {"quests-1366x768", {"QuestPanel/PopUp/Title/Text", "QuestPanel/PopUp/Close"}},
    };
    // Upright the workshop lies right above the counters: with nothing in its queue, then with orders; then the quests
    // panel, where the rewards are won, over it.
    for (const std::string_view screen : {"town", "orders", "quests"}) {
        if (screen == "orders") {
            player.Resize(720, 1280);
            player.ScrollToText("Craftables", "Tier 1");
            player.TapText("Tier 1", "Craftables");
            player.TapText("Plank", "Craftables");
            for (const char* amount : {"x10", "x5"}) {
                player.TapText("Craft", "Diagram");
                player.Tap("AmountDropDown");
                player.TapText(amount);
                player.Tap("OrderConfirmation/Button Accept");
            }
            player.WaitForText("Orders: 2/3");
        }
        for (const Vector2Int size : kScreenSizes) {
            player.Resize(size.x, size.y);
            if (screen == "quests") Open({"Buttons/Quests"}, "QuestPanel/PopUp");
            player.Wait(0.5f);
            Prepare([](server::Player& owner) {
                owner.Wallet.Coins += 1500;
                owner.Wallet.Diamonds += 5;
                owner.Inventory.DirovCrystals += 3;
            });
            const std::string sized = fmt::format("{}-{}x{}", screen, size.x, size.y);
            std::map<std::string, std::string> under;
            std::map<const ui::Graphic*, GainPath> paths;
            for (int frame = 0; frame < 90; ++frame) {
                if (frame == 20) player.Screenshot("gains-" + sized);
                under.merge(UnderTheGains(paths));
                player.Step();
            }
            // The coins, the diamonds and the crystals each rose from the counters, down the screen in landscape.
            EXPECT_EQ(paths.size(), 3U) << sized << ": the gains that showed";
            const float away = Screen::Size().x > Screen::Size().y ? -1.0f : 1.0f;
            for (const auto& [graphic, path] : paths) {
                EXPECT_GE(away * (path.Last.Centre().y - path.First.Centre().y) / Screen::PixelsPerDp(), kGainRiseDp)
                    << sized << ": \"" << path.Text << "\" from " << Describe(path.First) << " to "
                    << Describe(path.Last);
            }
            const auto crossed = kCrossed.find(sized);
            const std::vector<std::string> allowed =
                crossed == kCrossed.end() ? std::vector<std::string>{} : crossed->second;
            const auto isAllowed = [&](const std::string& path) {
                return std::ranges::any_of(allowed, [&](const std::string& end) { return path.ends_with(end); });
            };
            for (const auto& [path, what] : under) {
                EXPECT_TRUE(isAllowed(path)) << sized << ": " << path << ": " << what;
            }
            for (const std::string& end : allowed) {
                EXPECT_TRUE(std::ranges::any_of(under, [&](const auto& line) { return line.first.ends_with(end); }))
                    << sized << ": the gains no longer cross " << end << ": let it be checked";
            }
        }
    }
    player.Resize(kScreenSizes[0].x, kScreenSizes[0].y);
}

}  // namespace
}  // namespace tavo
