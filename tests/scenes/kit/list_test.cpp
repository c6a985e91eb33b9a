/*
 * Checks a scrolling list that reuses a few row objects for a large number of items. ShowNumbers
 * fills it with 0, 1, 2 and so on, so at first an item's value equals its index, and a row's Shown
 * tells which item it displays. Uneven row heights make the list correct its positions as rows are
 * filled. ExpectViewCovered is the shared check that the visible rows follow each other without
 * holes.
 */
#include <numeric>

#include "tests/scenes/kit/kit_test.h"

namespace tavo::test {
namespace {

struct CountingHolder : ui::ViewsHolder {
    // -1 marks a row that is new or has been recycled. NumberList relies on it to notice a row
    // that is filled twice without OnRecycled in between.
    int Shown = -1;
    void OnRecycled() override { Shown = -1; }
};

/// Every tenth row is twice as high.
struct NumberList : ui::ListAdapter<int, CountingHolder> {
    void UpdateViewsHolder(CountingHolder& row) override {
        EXPECT_EQ(row.Shown, -1) << "filled again without being recycled";
        row.Shown = Data.at(row.ItemIndex);
        row.Area().SetHeight(row.Shown % 10 == 0 ? 80 : 40);
    }
};

class RecyclingTest : public KitTest {
protected:
    NumberList& ShowNumbers(int count, float minCellWidth = 0) {
        auto& list = Show<NumberList>(
            kit::GridOf<NumberList>("List", kit::Art("Row").Height(40), minCellWidth, "Nothing").Size(300, 200));
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        list.SetItems(numbers);
        return list;
    }

    static ui::ScrollView& ScrollOf(const NumberList& list) { return *list.Object().Get<ui::ScrollView>(); }

    // Screen y grows upwards, so the first row has the greatest y. Spacing is in dp and screen
    // rectangles are in pixels, hence the conversion. A gap may lie at either edge of the view, so
    // the ends are allowed that much. At least one row has to be visible.
    static void ExpectViewCovered(const NumberList& list) {
        const auto rows = list.VisibleRows();
        const Rect view = ScrollOf(list).Viewport().ScreenRect();
        const float gap = list.Spacing * kPixelsPerDp;
        EXPECT_GE(rows.front()->Area().ScreenRect().Max.y, view.Max.y - gap);
        EXPECT_LE(rows.back()->Area().ScreenRect().Min.y, view.Min.y + gap);
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->Shown, list.Data[rows[i - 1]->ItemIndex + 1]);
            EXPECT_NEAR(rows[i - 1]->Area().ScreenRect().Min.y - rows[i]->Area().ScreenRect().Max.y, gap, 0.2f);
        }
    }
};

TEST_F(RecyclingTest, TenThousandRowsMakeOnlyTheVisibleOnes) {
    NumberList& list = ShowNumbers(10'000);
    // The jumps go both ways and to rows not filled before. Even 9'990 can be centred: the nine
    // rows of 40 below it are more than the 100 from the middle of the view to its edge.
    for (const int item : {5'000, 9'990, 17, 7'777}) {
        list.ScrollTo(item, 0.5f, 0.5f);
        Step();
        ExpectViewCovered(list);
        const auto rows = list.VisibleRows();
        const auto row = std::ranges::find(rows, item, &CountingHolder::Shown);
        ASSERT_NE(row, rows.end());
        EXPECT_NEAR((*row)->Area().ScreenRect().Centre().y, Screen::Size().y / 2, 0.5f);
    }
    EXPECT_LE(ScrollOf(list).Content->Object().ChildCount(), 8);
}

TEST_F(RecyclingTest, RowsFollowTheFingerWhileThoseAboveAreMeasured) {
    NumberList& list = ShowNumbers(1'000);
    // The rows above 502 haven't been filled yet, so their real heights are unknown; row 500, for
    // one, is 80 high and not 40. As they come in, the correction mustn't shift the row under the
    // finger.
    list.ScrollTo(502);
    const CountingHolder& row = *list.VisibleRows().front();
    const float top = row.Area().ScreenRect().Max.y;
    player.Drag("List", {0, -300});
    EXPECT_EQ(row.Shown, 502);
    EXPECT_NEAR(row.Area().ScreenRect().Max.y, top - 300, 1);
    ExpectViewCovered(list);
}

TEST_F(RecyclingTest, ChangedItemsShowAtOnceOrWhenTheListIsShown) {
    NumberList& list = ShowNumbers(100);
    list.ScrollTo(99);
    // The count reaches far past the end and is cut to the 98 items that are there. 0 and 1
    // remain, and 41 goes between them. No Step follows, as the rows must be right at once.
    list.RemoveItemsFrom(2, 1'000);
    list.AddItemsAt(1, {41});
    EXPECT_THAT(list.VisibleRows(), testing::ElementsAre(testing::Field(&CountingHolder::Shown, 0),
                                                         testing::Field(&CountingHolder::Shown, 41),
                                                         testing::Field(&CountingHolder::Shown, 1)));
    EXPECT_FALSE(player.Sees("Nothing"));

    list.Object().SetActive(false);
    list.SetItems({});
    EXPECT_THAT(list.VisibleRows(), testing::IsEmpty());
    list.Object().SetActive(true);
    Step();
    EXPECT_TRUE(player.Sees("Nothing"));
}

TEST_F(RecyclingTest, AGridReflowsWhenItsWidthChanges) {
    NumberList& grid = ShowNumbers(500, 90);
    // Counts the cells whose top is level with that of the first one. At a least width of 90, four
    // cells would need 360 of the 300, and six would need 540 of the 500.
    const auto columns = [&grid] {
        const auto cells = grid.VisibleRows();
        const float top = cells.front()->Area().ScreenRect().Max.y;
        return std::ranges::count(cells, top, [](auto* cell) { return cell->Area().ScreenRect().Max.y; });
    };
    EXPECT_EQ(columns(), 3);
    grid.Area().SetWidth(500);
    Step();
    EXPECT_EQ(columns(), 5);
}

TEST_F(RecyclingTest, GlidesJustFarEnoughToShowALineWhole) {
    NumberList& list = ShowNumbers(100);
    const ui::ScrollView& scroll = ScrollOf(list);
    ASSERT_EQ(scroll.Viewport().Height(), 200);
    // Below 4 dp of padding, with 4 dp between rows: row 0 is 80 high, and row k stands at 44k + 44 up to row 10, which
    // is 80 high too. Row 11, not yet seen, ends at 608, so row 9 is the first that can be at the top, at 436, with it
    // whole in view.
    struct Glide {
        int Item;
        float Offset;
    };
    // At 436 the view reaches to 636, so rows 10 and 9 are whole already and nothing moves. Row 3
    // stands at 44 * 3 + 44 = 176, above the view, and the glide stops 4 dp before it, at 172.
    for (const auto [item, offset] : {Glide{11, 436}, {10, 436}, {9, 436}, {3, 172}}) {
        list.GlideIntoView(item);
        player.Wait(1);
        EXPECT_EQ(scroll.Offset().y, offset) << "row " << item;
    }
    list.GlideIntoView(60);
    // ScrollTo has to end the glide to row 60, or the offset would still move during the wait. It
    // puts row 5 right at the top, at 44 * 5 + 44 = 264.
    list.ScrollTo(5);
    player.Wait(1);
    EXPECT_EQ(scroll.Offset().y, 264) << "after ScrollTo";
}

TEST_F(RecyclingTest, ContentPulledPastItsEndSpringsBack) {
    const ui::ScrollView& scroll = ScrollOf(ShowNumbers(20));
    player.Flick(player.PointOf("List"), player.PointOf("List") - Vector2(0, 300));
    EXPECT_LT(scroll.Offset().y, -10);
    player.Wait(1);
    EXPECT_EQ(scroll.Offset().y, 0);
}

}  // namespace
}  // namespace tavo::test
