#include <gmock/gmock.h>

#include "engine/input/selectable.h"
#include "engine/platform/screen.h"
#include "engine/ui/text/text.h"
#include "server/player/preparation.h"
#include "tests/support/either_way_up.h"
#include "tests/support/layout_audit.h"
#include "tests/support/town_view.h"
#include "tests/support/widget_search.h"
#include "town/buildings/buildings_manager.h"
#include "town_ui/ui_manager.h"

// Whether what the workshop, the HUD and the paint panel show stays inside the frames and views that hold it, at each
// of the sizes that the interface is made for.
namespace tavo::fit {
namespace {

constexpr std::array<Vector2Int, 4> kSizes{{{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}}};
/// The ink of digits and capitals, as high as this share of the text's size.
constexpr float kCapHeight = 0.72f;

float Dp(float pixels) {
    return pixels / Screen::PixelsPerDp();
}

Rect ScreenRectOf(SceneObject& object) {
    return ui::Rectangle::Of(object).ScreenRect();
}

/// The box around the ink of a line of digits, in screen pixels: lines are taller than that.
Rect InkOf(const ui::Text& text) {
    const Rect line = text.Area().LocalToScreen(text.TextRect());
    const float half = kCapHeight * text.Block().Size * text.Object().WorldScale().y / 2;
    return {{line.Min.x, line.Centre().y - half}, {line.Max.x, line.Centre().y + half}};
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f}) dp", Dp(rect.Min.x), Dp(rect.Min.y), Dp(rect.Max.x),
                       Dp(rect.Max.y));
}

/// Within `outer`, give or take half a dp.
bool Inside(const Rect& inner, const Rect& outer) {
    const float slack = 0.5f * Screen::PixelsPerDp();
    return ui::Insets::All(-slack).Shrink(outer).Intersection(inner) == inner;
}

/// The shown objects at `path`.
std::vector<SceneObject*> Showing(std::string_view path) {
    std::vector<SceneObject*> shown;
    for (SceneObject* object : test::ObjectsAt(path)) {
        if (object->IsActive() && !test::ShownRect(*object).IsEmpty()) shown.push_back(object);
    }
    return shown;
}

class Overflow : public test::EitherWayUp {
protected:
    static const IngameUiLayout& Widgets() { return UiManager::Instance()->Widgets(); }

    void OpenWorkshop() {
        EnterTown();
        if (!IsUpright()) player.Tap("Buttons/Crafting");
    }

    /// Runs `check` at each size, those of the game's own orientation first, and comes back to the first.
    void AtEachSize(const std::function<void(const std::string& size)>& check) {
        const Vector2Int original = Screen::WindowSize();
        std::vector<Vector2Int> sizes;
        for (const bool own : {true, false}) {
            for (const Vector2Int size : kSizes) {
                if (((size.x < size.y) == IsUpright()) == own) sizes.push_back(size);
            }
        }
        for (const Vector2Int size : sizes) {
            player.Resize(size.x, size.y);
            player.Step(3);
            check(fmt::format("{}x{}", size.x, size.y));
        }
        player.Resize(original.x, original.y);
    }

    /// That no count at `count` crosses the frame of the picture at `picture` of its row: one over the picture lies
    /// within its well. Gives how many it saw.
    static int ExpectCountsClearOfFrames(const std::string& size, std::string_view count, std::string_view picture) {
        int seen = 0;
        for (SceneObject* object : Showing(count)) {
            SceneObject* slot = object->Parent()->Parent()->Find(picture);
            if (!slot) {
                ADD_FAILURE() << object->Path() << " has no " << picture;
                continue;
            }
            ++seen;
            const Rect frame = ScreenRectOf(*slot);
            const Rect well = ui::Insets::All(4 * Screen::PixelsPerDp()).Shrink(frame);
            const ui::Text& text = *object->Get<ui::Text>();
            const Rect ink = InkOf(text);
            EXPECT_TRUE(!ink.Overlaps(frame) || Inside(ink, well))
                << size << ": " << object->Path() << " \"" << text.GetText() << "\" at " << Describe(ink)
                << ", the well of its picture at " << Describe(well);
        }
        return seen;
    }
};

TAVO_PLAY_EITHER_WAY_UP(Overflow);

TEST_P(Overflow, TheAmountListOpensOnTheScreenClearOfTheTitleWithWholeOptions) {
    OpenWorkshop();
    player.ScrollToText("Craftables", "Tier 1");
    player.TapText("Tier 1", "Craftables");
    player.TapText("Plank", "Craftables");
    player.TapText("Craft", "Diagram");
    player.Tap("AmountDropDown");
    int sizes = 0;
    AtEachSize([&](const std::string& size) {
        // The other layout shows the workshop without the pop-up.
        if (Showing("Dropdown List/List").empty()) return;
        ++sizes;
        const std::vector<SceneObject*> lists = Showing("Dropdown List/List");
        ASSERT_EQ(lists.size(), 1U) << size;
        const Rect list = ScreenRectOf(*lists[0]);
        EXPECT_TRUE(Inside(list, {Vector2(0), Screen::Size()})) << size << ": the list at " << Describe(list);
        for (const char* part : {"OrderConfirmation/Title", "OrderConfirmation/Close"}) {
            for (SceneObject* object : Showing(part)) {
                EXPECT_FALSE(list.Overlaps(ScreenRectOf(*object)))
                    << size << ": the list at " << Describe(list) << " covers " << object->Path() << " at "
                    << Describe(ScreenRectOf(*object));
            }
        }
        const Rect view = ScreenRectOf(*lists[0]->Find("Viewport"));
        int whole = 0;
        for (SceneObject* row : lists[0]->Find("Viewport/Content")->Children()) {
            if (!row->IsActive()) continue;
            const Rect box = ScreenRectOf(*row);
            if (!box.Overlaps(ui::Insets::All(1).Shrink(view))) continue;
            EXPECT_TRUE(Inside(box, view)) << size << ": " << row->Name() << " at " << Describe(box)
                                           << " is cut by the list's view at " << Describe(view);
            ++whole;
        }
        EXPECT_GE(whole, 3) << size;
        EXPECT_THAT(test::AuditLayout(lists[0]), testing::IsEmpty()) << size;
        player.Screenshot(fmt::format("amounts_{}-{}", IsUpright() ? "p" : "l", size));
    });
    EXPECT_EQ(sizes, IsUpright() ? 1 : 3);
}

TEST_P(Overflow, StockCountsStayInsideTheirFrames) {
    Prepare(server::MakeRich);
    OpenWorkshop();
    player.ScrollToText("Craftables", "Tier 1");
    player.TapText("Tier 1", "Craftables");
    player.TapText("Plank", "Craftables");
    player.TapText("Craft", "Diagram");
    player.Tap("AmountDropDown");
    player.TapText("x50");
    player.Tap("OrderConfirmation/Button Accept");
    player.WaitForText("Orders: 1/3");
    int seen = 0;
    AtEachSize([&](const std::string& size) {
        seen += ExpectCountsClearOfFrames(size, "Craftables/InventoryCount", "Icon/Icon");
        seen += ExpectCountsClearOfFrames(size, "Queue/ItemCount", "Icon/Icon");
    });
    EXPECT_GT(seen, 0);
}

TEST_P(Overflow, AThreeDigitLevelStaysInsideItsBadge) {
    Prepare([](server::Player& owner) { server::SetLevel(owner, 100); });
    EnterTown();
    AtEachSize([&](const std::string& size) {
        const std::vector<SceneObject*> badges = Showing("Player/Level");
        ASSERT_EQ(badges.size(), 1U) << size;
        const ui::Text& text = *badges[0]->Find<ui::Text>("Text");
        ASSERT_EQ(text.GetText(), "100");
        // The badge's blue face is a disc of 0.38 of its side, a little above its middle.
        const Rect badge = ScreenRectOf(*badges[0]);
        const Vector2 centre = badge.Min + badge.Size() * Vector2(0.5f, 0.515f);
        const float radius = 0.38f * badge.Width();
        const Rect ink = InkOf(text);
        for (const Vector2 corner : {ink.Min, ink.Max, Vector2(ink.Min.x, ink.Max.y), Vector2(ink.Max.x, ink.Min.y)}) {
            EXPECT_LE(Dp(glm::distance(corner, centre)), Dp(radius) + 0.5f)
                << size << ": \"100\" at " << Describe(ink) << " spills out of the face of radius " << Dp(radius)
                << " dp around (" << Dp(centre.x) << ", " << Dp(centre.y) << ")";
        }
    });
    player.ScreenshotAllSizes(IsUpright() ? "level_100_p" : "level_100_l");
}

TEST_P(Overflow, TheSwatchRowsEndOnWholeCirclesWithEvenMargins) {
    Prepare([](server::Player& owner) { server::SetLevel(owner, 2); });
    EnterTown();
    const auto& spawned = BuildingsManager::Instance()->SpawnedBuildings;
    const Vector3 cottage = std::ranges::find(spawned, 1, &SpawnedBuildingData::BuildingId)->SpawendObject->Position();
    test::LookAt(player, {cottage.x, cottage.z}, 24);
    player.TapWorld(cottage);
    player.Tap("Button Paint");
    AtEachSize([&](const std::string& size) {
        std::vector<SceneObject*> rows = Showing("RoofColorHolder");
        std::ranges::copy(Showing("WallsColorHolder"), std::back_inserter(rows));
        ASSERT_EQ(rows.size(), 2U) << size;
        for (SceneObject* row : rows) {
            const Rect view = ScreenRectOf(*row->Find("Viewport"));
            std::vector<Rect> whole;
            for (SceneObject* swatch : row->Find("Viewport/Content")->Children()) {
                const Rect box = ScreenRectOf(*swatch);
                if (!box.Overlaps(ui::Insets::All(1).Shrink(view))) continue;
                EXPECT_TRUE(Inside(box, view)) << size << ": " << row->Name() << " cuts a swatch at " << Describe(box)
                                               << " in its view at " << Describe(view);
                whole.push_back(box);
            }
            ASSERT_GE(whole.size(), 4U) << size << ": " << row->Name();
            const float before = Dp(whole.front().Min.x - view.Min.x);
            const float after = Dp(view.Max.x - whole.back().Max.x);
            EXPECT_NEAR(before, after, 1) << size << ": " << row->Name() << " in its view at " << Describe(view);
        }
    });
    player.ScreenshotAllSizes(IsUpright() ? "paint_p" : "paint_l");
}

}  // namespace
}  // namespace tavo::fit
