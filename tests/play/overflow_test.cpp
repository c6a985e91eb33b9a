#include <gmock/gmock.h>

#include "base/orientation.h"
#include "engine/input/selectable.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/screen_boxes.h"
#include "engine/ui/mask.h"
#include "engine/ui/text/text.h"
#include "server/player/preparation.h"
#include "tests/support/either_way_up.h"
#include "tests/support/layout_audit.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/town_view.h"
#include "tests/support/widget_search.h"
#include "town/buildings/buildings_manager.h"
#include "town_ui/craftable_list/craftable_list_adapter.h"
#include "town_ui/recipe_tree/craft_ui_drawer.h"
#include "town_ui/ui_manager.h"

// Whether what the workshop, the HUD and the paint panel show stays inside the frames and views that hold it, at each
// of the sizes that the interface is made for.
namespace tavo::fit {
namespace {

/// The ink of digits and capitals, as high as this share of the text's size.
constexpr float kCapHeight = 0.72f;
/// How wide the wood and the gold line around an open drop-down list are.
constexpr float kListFrameDp = 6;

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

    /// The order pop-up of a plank, with its list of amounts open.
    void OpenAmountList() {
        OpenWorkshop();
        player.ScrollToText("Craftables", "Tier 1");
        player.TapText("Tier 1", "Craftables");
        player.TapText("Plank", "Craftables");
        player.TapText("Craft", "Diagram");
        player.Tap("AmountDropDown");
    }

    /// Runs `check` at each size, those of the game's own orientation first, and comes back to the first.
    void AtEachSize(const std::function<void(const std::string& size)>& check) {
        const Vector2Int original = Screen::WindowSize();
        std::vector<Vector2Int> sizes;
        for (const bool own : {true, false}) {
            for (const Vector2Int size : test::kScreenSizes) {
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
    OpenAmountList();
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

        // Scrolled by part of a row each way, what shows of the options stays within the list's wooden frame.
        const Rect inner = ui::Insets::All(kListFrameDp * Screen::PixelsPerDp()).Shrink(list);
        for (const float rows : {0.6f, -0.3f}) {
            const float by = rows * ScreenRectOf(*lists[0]->Find("Viewport/Content")->Children().back()).Height();
            player.Drag(view.Centre(), view.Centre() + Vector2(0, by));
            player.Step(3);
            player.Screenshot(fmt::format("amounts_scrolled_{}-{}", IsUpright() ? "p" : "l", size));
            int shown = 0;
            for (const Rect& part : test::ShownRects(*lists[0]->Find("Viewport/Content"))) {
                ++shown;
                EXPECT_TRUE(Inside(part, inner)) << size << ": scrolled by " << rows << " of a row, an option shows at "
                                                 << Describe(part) << " over the frame; within it " << Describe(inner);
            }
            EXPECT_GT(shown, 0) << size;
        }
    });
    EXPECT_EQ(sizes, test::SizesHeld(IsUpright()));
}

TEST_P(Overflow, TheEmptySheetAndOrderBookShowTheirPictureAndWordsWhole) {
    Prepare([](server::Player& owner) { server::SetLevel(owner, 4); });
    EnterTown();
    for (const auto& [open, notice] :
         {std::pair{"Buttons/Crafting", "Diagram/Hint"}, {"Buttons/Market", "Offers/Prompt"}}) {
        if (!player.SeesWidget(notice)) {
            // In landscape the workshop, open first, covers the market's button.
            if (!IsUpright() && player.SeesWidget("Workshop")) player.Tap("Workshop/Close");
            player.Tap(open);
        }
        int shown = 0;
        AtEachSize([&](const std::string& size) {
            for (SceneObject* hint : Showing(notice)) {
                ++shown;
                // What holds it, within its masks.
                Rect room = ScreenRectOf(*hint->Parent());
                for (const SceneObject* holder = hint->Parent(); holder; holder = holder->Parent()) {
                    if (holder->Get<ui::Mask>())
                        room = room.Intersection(ScreenRectOf(const_cast<SceneObject&>(*holder)));
                }
                for (const char* part : {"Icon", "Text"}) {
                    SceneObject& object = *hint->Find(part);
                    const auto* text = object.Get<ui::Text>();
                    const Rect drawn = text ? text->Area().LocalToScreen(text->TextRect()) : ScreenRectOf(object);
                    EXPECT_TRUE(Inside(drawn, room)) << size << ": " << object.Path() << " at " << Describe(drawn)
                                                     << ", its room at " << Describe(room);
                }
            }
        });
        EXPECT_GT(shown, 0) << notice;
    }
}

TEST_P(Overflow, StockCountsStayInsideTheirFrames) {
    Prepare(server::MakeRich);
    OpenAmountList();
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
        // Where the bubble is short its rows scroll, and each is brought into view first.
        for (const std::string_view name : {"RoofColorHolder", "WallsColorHolder"}) {
            player.ScrollTo("InfoPanel/Scroll View", name);
            const std::vector<SceneObject*> rows = Showing(name);
            ASSERT_EQ(rows.size(), 1U) << size << ": " << name;
            SceneObject* row = rows.front();
            const Rect view = ScreenRectOf(*row->Find("Viewport"));
            std::vector<Rect> whole;
            for (SceneObject* swatch : row->Find("Viewport/Content")->Children()) {
                const Rect box = ScreenRectOf(*swatch);
                if (!box.Overlaps(ui::Insets::All(1).Shrink(view))) continue;
                EXPECT_TRUE(Inside(box, view)) << size << ": " << row->Name() << " cuts a swatch at " << Describe(box)
                                               << " in its view at " << Describe(view);
                whole.push_back(box);
            }
            // As many as leave each a full touch area: the margins and the gaps between them are alike.
            ASSERT_GE(whole.size(), 3U) << size << ": " << row->Name();
            const float before = Dp(whole.front().Min.x - view.Min.x);
            const float after = Dp(view.Max.x - whole.back().Max.x);
            EXPECT_NEAR(before, after, 1) << size << ": " << row->Name() << " in its view at " << Describe(view);
            for (size_t i = 1; i < whole.size(); ++i) {
                EXPECT_NEAR(Dp(whole[i].Min.x - whole[i - 1].Max.x), before, 1) << size << ": " << row->Name();
            }
        }
    });
    player.ScreenshotAllSizes(IsUpright() ? "paint_p" : "paint_l");
}

/// The texts in the list at `list` that the edge of its view cuts through.
std::vector<std::string> TextsCutIn(std::string_view list) {
    std::vector<std::string> cut;
    for (SceneObject* view : Showing(fmt::format("{}/Viewport", list))) {
        const Rect shown = view->Get<ui::Mask>()->ScreenClip();
        for (const ui::Text* text : view->GetAllInChildren<ui::Text>()) {
            if (text->GetText().empty() || test::ShownRect(text->Object()).IsEmpty()) continue;
            // A line's box is taller than its letters, by about 2 dp above and below.
            const Rect ink = ui::Insets::Symmetric(0, 2 * Screen::PixelsPerDp())
                                 .Shrink(text->Area().LocalToScreen(text->TextRect()));
            if (ink.Overlaps(shown) && !Inside(ink, shown)) {
                cut.push_back(fmt::format("{} \"{}\" at {} in {}", text->Object().Path(), text->GetText(),
                                          Describe(ink), Describe(shown)));
            }
        }
    }
    return cut;
}

/// The pictures in the list at `list` that the edge of its view cuts through: a row it hides shows no part of itself.
std::vector<std::string> PicturesCutIn(std::string_view list) {
    std::vector<std::string> cut;
    for (SceneObject* view : Showing(fmt::format("{}/Viewport", list))) {
        const Rect shown = view->Get<ui::Mask>()->ScreenClip();
        for (const ui::Graphic* picture : view->GetAllInChildren<ui::Graphic>()) {
            const SceneObject& object = picture->Object();
            if (&object == view || !object.IsActive() || dynamic_cast<const ui::Text*>(picture) ||
                picture->GetColor().A <= 0) {
                continue;
            }
            const Rect box = picture->Area().ScreenRect();
            const Rect both = box.Intersection(shown);
            if (both.Width() > 1 && both.Height() > 1 && !Inside(box, shown)) {
                cut.push_back(fmt::format("{} at {} in {}", object.Path(), Describe(box), Describe(shown)));
            }
        }
    }
    return cut;
}

/// Why the first craftable under the header of `tier` in `list` is not shown whole, or nothing: its texts must lie
/// inside the view and its row must not be hidden.
std::string FirstCraftableUnseen(const CraftableListAdapter& list, int tier) {
    const auto& rows = list.ShownItems;
    const auto header =
        std::ranges::find_if(rows, [tier](const auto& row) { return row->CraftableId <= 0 && row->Tier == tier; });
    if (header == rows.end() || std::next(header) == rows.end() || (*std::next(header))->CraftableId <= 0) {
        return fmt::format("Tier {} shows no craftable under its header", tier);
    }
    const std::string name((*std::next(header))->Name);
    const int index = static_cast<int>(header - rows.begin()) + 1;
    const Rect shown = list.Object().Get<ui::ScrollView>()->Viewport().Object().Get<ui::Mask>()->ScreenClip();
    for (const CraftableItemViewsHolder* row : list.VisibleRows()) {
        if (row->ItemIndex != index) continue;
        if (test::ShownRect(row->CraftableItemView->Object()).IsEmpty()) return name + " is hidden";
        for (const ui::Text* text : row->CraftableItemView->Object().GetAllInChildren<ui::Text>()) {
            const Rect ink = ui::Insets::Symmetric(0, 2 * Screen::PixelsPerDp())
                                 .Shrink(text->Area().LocalToScreen(text->TextRect()));
            if (!text->GetText().empty() && !Inside(ink, shown)) {
                return fmt::format("{} shows \"{}\" at {} in {}", name, text->GetText(), Describe(ink),
                                   Describe(shown));
            }
        }
        return {};
    }
    return name + " is out of view";
}

/// The lists of the quests and of the builder open with no text cut at the edges of their views. The quests rest on
/// whole orders, and one that they hide shows no part of itself, such as its ribbon's top.
TEST_P(Overflow, TheListsOpenWithNothingCutAtTheirEdges) {
    Prepare([](server::Player& owner) {
        server::SetLevel(owner, 8);
        server::MakeRich(owner);
    });
    EnterTown();
    for (const auto& [button, list] : {std::pair{"Buttons/Quests", "Orders"}, {"Buttons/Build", "Buildings"}}) {
        if (player.SeesWidget("QuestPanel/PopUp")) player.Tap("QuestPanel/PopUp/Close");
        player.Tap(button);
        int shown = 0;
        AtEachSize([&](const std::string& size) {
            if (!player.SeesWidget(list)) return;
            ++shown;
            player.Screenshot(fmt::format("lists_{}-{}", list, size));
            EXPECT_THAT(TextsCutIn(list), testing::IsEmpty()) << size;
            // The builder's cards may show in part, which tells that there are more.
            if (std::string_view(list) == "Orders") EXPECT_THAT(PicturesCutIn(list), testing::IsEmpty()) << size;
        });
        EXPECT_GT(shown, 0) << list;
    }
}

/// Opened on a tier, moved by the player or scrolled to the chosen row, the craftables come to rest with no text cut
/// at the edges of their view; the chosen row stands in the middle of it.
TEST_P(Overflow, TheCraftablesOpenAndComeToRestOnWholeRows) {
    constexpr std::array kTiers{"Tier 1", "Tier 2", "Tier 3"};
    constexpr int kSteelBarId = 11;
    Prepare(server::MakeRich);
    OpenWorkshop();
    int sizes = 0;
    AtEachSize([&](const std::string& size) {
        if (!player.SeesWidget("Craftables")) return;
        ++sizes;
        const std::string shot = fmt::format("rows_{{}}_{}-{}", IsUpright() ? "p" : "l", size);
        const auto expectWholeRows = [&](std::string_view when) {
            EXPECT_THAT(TextsCutIn("Craftables"), testing::IsEmpty()) << size << ": " << when;
        };
        // A tier that the player opens shows at least its first craftable whole, alone or with others open.
        const auto open = [&](int tier, std::string_view others) {
            const std::string header = fmt::format("Tier {}", tier);
            player.ScrollToText("Craftables", header);
            player.TapText(header, "Craftables");
            player.Wait(1);
            const std::string when = fmt::format("with {} open{}", header, others);
            expectWholeRows(when);
            EXPECT_EQ(FirstCraftableUnseen(*Widgets().CraftableListView, tier), "") << size << ": " << when;
        };
        for (int tier = 1; tier <= 3; ++tier) {
            open(tier, ", alone");
            player.Screenshot(fmt::format(fmt::runtime(shot), kTiers[tier - 1]));
            player.TapText(kTiers[tier - 1], "Craftables");
        }
        for (int tier = 1; tier <= 3; ++tier) open(tier, ", after those above it");
        for (const char* tier : kTiers) {
            player.ScrollToText("Craftables", tier);
            player.TapText(tier, "Craftables");
        }
        // From the last up, so that the ones below are open.
        for (int tier = 3; tier >= 1; --tier) open(tier, ", after those below it");
        const std::vector<SceneObject*> views = Showing("Craftables/Viewport");
        ASSERT_EQ(views.size(), 1U) << size;
        const Rect view = ScreenRectOf(*views[0]);
        for (const float share : {0.37f, 0.61f, -0.23f}) {
            const Vector2 half(0, share * view.Height() / 2);
            player.Drag(view.Centre() - half, view.Centre() + half);
            player.Wait(1);
            expectWholeRows(fmt::format("after a drag by {} of the view", share));
        }
        player.Flick(view.Centre() - Vector2(0, view.Height() / 4), view.Centre() + Vector2(0, view.Height() / 4));
        player.Wait(3);
        expectWholeRows("after a flick");
        player.Screenshot(fmt::format(fmt::runtime(shot), "flicked"));

        UiManager::Instance()->OnCraftableSelect(kSteelBarId, true, 0);
        player.Wait(1);
        expectWholeRows("with Steel Bar chosen");
        const std::vector<SceneObject*> chosen = test::ObjectsShowing("Steel Bar", "Craftables");
        ASSERT_EQ(chosen.size(), 1U) << size;
        const Rect row = ScreenRectOf(*chosen[0]->Parent()->Parent());
        EXPECT_NEAR(Dp(row.Centre().y), Dp(view.Centre().y), 1) << size << ": Steel Bar at " << Describe(row);
        player.Screenshot(fmt::format(fmt::runtime(shot), "chosen"));

        player.ScrollToText("Craftables", kTiers[0]);
        for (const char* tier : kTiers) player.TapText(tier, "Craftables");
    });
    // Upright, the workshop that was opened on its side stays closed; on its side, the upright one shows by itself.
    EXPECT_EQ(sizes, IsUpright() ? test::SizesHeld(true) : std::ssize(test::kScreenSizes));
}

/// What a player sees of a recipe tree: the picture of each cell with its amount, in screen pixels.
struct ShownCell {
    std::string Name;
    Rect Picture;
    int Layer;
};

std::vector<ShownCell> CellsOf(const Lorvane::TreeDiagram& diagram) {
    std::vector<ShownCell> cells;
    for (const auto& column : diagram.layerList) {
        for (const auto& cell : column->itemList) {
            if (!cell->data) continue;
            Rect picture = cell->background->Area().ScreenRect();
            if (cell->AmountHolder->IsActive()) picture = picture.Union(ScreenRectOf(*cell->AmountHolder));
            const int id = cell->data->CraftableId;
            cells.push_back(
                {id > 0 ? UiManager::Instance()->GetCraftableName(id) : "a resource", picture, cell->layer});
        }
    }
    return cells;
}

/// Each shown name of a cell with the line that its letters cross.
std::vector<std::pair<std::string, Rect>> NamesOverLinks(const Lorvane::TreeDiagram& diagram) {
    std::vector<Rect> links;
    std::vector<const ui::Text*> names;
    for (const auto& column : diagram.layerList) {
        for (const auto& cell : column->itemList) {
            for (const Ref<SceneObject>& link : {cell->front, cell->rear, cell->front_up, cell->front_down}) {
                if (link && link->IsActive()) links.push_back(test::ShownRect(*link));
            }
            if (cell->nameText && cell->nameText->Object().IsActive()) names.push_back(cell->nameText.Get());
        }
    }
    std::vector<std::pair<std::string, Rect>> crossed;
    for (const ui::Text* name : names) {
        const Rect ink = name->Area().LocalToScreen(name->TextRect());
        for (const Rect& link : links) {
            if (!link.IsEmpty() && ink.Overlaps(link)) crossed.emplace_back(name->GetText(), link);
        }
    }
    return crossed;
}

/// A tree that its view can hold shows whole. One that it cannot shows its result with the ingredient next to it and
/// cuts no cell in half at the edges; the switch between the forms lies over no cell, and no name over a line. So it
/// stays when the window changes size.
TEST_P(Overflow, ARecipeTreeOpensWithItsResultAndIngredientsInViewAndTheSwitchOverNoCell) {
    constexpr int kCartId = 18;
    constexpr int kBoatId = 20;
    constexpr int kPlankId = 1;
    Prepare(server::MakeRich);
    OpenWorkshop();
    const CraftUiDrawer& drawer = *UiManager::Instance()->CraftDrawer;
    for (const auto& [tree, form] : {std::pair{kCartId, true}, {kBoatId, false}, {kPlankId, true}}) {
        const int id = tree;
        const bool full = form;
        const auto open = [&] {
            UiManager::Instance()->OnCraftableSelect(kPlankId == id ? kCartId : kPlankId, false, 0);
            player.Step();
            UiManager::Instance()->OnCraftableSelect(id, false, 0);
            player.Step(3);
        };
        open();
        if (Widgets().ShortBlueprintsToggle->IsOn() == full) player.Tap("ShortBlueprints");
        int sizes = 0;
        AtEachSize([&](const std::string& size) {
            // Opened at the first size, and moved by the player at each: a change of size places it again.
            if (!player.SeesWidget("Diagram")) return;
            ++sizes;
            const Lorvane::TreeDiagram& diagram =
                *(KeshServer::Utilities::IsLandscape() ? drawer.CraftingDiagram : drawer.PCraftingDiagram);
            const Rect view = diagram.Object().Get<ui::Mask>()->ScreenClip();
            const Rect toggle = test::ShownRect(Widgets().ShortBlueprintsToggle->Object());
            const std::string what = fmt::format("{}: {} in the {} form", size,
                                                 UiManager::Instance()->GetCraftableName(id), full ? "full" : "short");
            const std::vector<ShownCell> cells = CellsOf(diagram);
            ASSERT_GE(cells.size(), 2U) << what;
            Rect tree = cells[0].Picture;
            for (const ShownCell& cell : cells) tree = tree.Union(cell.Picture);
            const bool fits = Inside(tree, view);
            for (const ShownCell& cell : cells) {
                // The root and the first ingredient, and every cell of a tree that the view can hold.
                if (fits || &cell == &cells[0] || &cell == &cells[1]) {
                    EXPECT_TRUE(Inside(cell.Picture, view))
                        << what << ": " << cell.Name << " at " << Describe(cell.Picture) << " is not in the view at "
                        << Describe(view);
                }
                // The root stands at the top right; a tree larger than its view is cut between cells, so that of a
                // cell it shows all or nothing.
                EXPECT_FALSE(ui::Meet(cell.Picture, view) && !Inside(cell.Picture, view))
                    << what << ": " << cell.Name << " at " << Describe(cell.Picture) << " is cut by the view at "
                    << Describe(view);
            }
            for (const auto& [name, link] : NamesOverLinks(diagram)) {
                ADD_FAILURE() << what << ": \"" << name << "\" crosses a line at " << Describe(link);
            }
            player.Screenshot(
                fmt::format("tree_{}_{}_{}-{}", id, full ? "full" : "short", IsUpright() ? "p" : "l", size));
            // Wherever the player moves the tree, the switch lies over none of what shows of it in the view.
            for (const Vector2 move : {Vector2(0), view.Size(), -view.Size()}) {
                if (move != Vector2(0)) player.Drag(view.Centre() - move / 4.0f, view.Centre() + move / 4.0f);
                for (const ShownCell& cell : CellsOf(diagram)) {
                    EXPECT_FALSE(toggle.Overlaps(cell.Picture.Intersection(view)))
                        << what << ": the switch at " << Describe(toggle) << " lies over " << cell.Name << " at "
                        << Describe(cell.Picture);
                }
            }
        });
        EXPECT_EQ(sizes, IsUpright() ? test::SizesHeld(true) : std::ssize(test::kScreenSizes))
            << UiManager::Instance()->GetCraftableName(id);
    }
}

}  // namespace
}  // namespace tavo::fit
