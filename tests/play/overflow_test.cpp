#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/ui/text/text.h"
#include "server/player/preparation.h"
#include "tests/support/either_way_up.h"
#include "tests/support/widget_search.h"
#include "town_ui/ui_manager.h"

// Whether what the workshop, the HUD and the paint panel show stays inside the frames and views that hold it, at each
// of the sizes that the interface is made for.
namespace tavo::fit {
namespace {

constexpr std::array<Vector2Int, 4> kSizes{{{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}}};
/// A line's box is taller than the ink of its digits by about this much on each side.
constexpr float kLineSlackDp = 2;

float Dp(float pixels) {
    return pixels / Screen::PixelsPerDp();
}

Rect ScreenRectOf(SceneObject& object) {
    return ui::Rectangle::Of(object).ScreenRect();
}

/// The box around the ink of a one-line text, in screen pixels.
Rect InkOf(const ui::Text& text) {
    const float slack = kLineSlackDp * Screen::PixelsPerDp();
    return ui::Insets::Symmetric(0, slack).Shrink(text.Area().LocalToScreen(text.TextRect()));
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

    /// Runs `check` at each size, and comes back to the first.
    void AtEachSize(const std::function<void(const std::string& size)>& check) {
        const Vector2Int original = Screen::WindowSize();
        for (const Vector2Int size : kSizes) {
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

}  // namespace
}  // namespace tavo::fit
