/*
 * Shows the interface kit in one window with five tabbed pages, plus a small HUD and a question
 * that opens over them. One state component is shared by all of it: the nodes bind their objects
 * into its fields while they are built, and the handlers then use those fields to switch pages,
 * move the progress bar and write the status line. The list and the grid share one adapter, which
 * finds the parts of a row by name, so the names in the layouts and in the adapter must agree.
 * Tabs and pages are matched by position alone.
 */
#include "scenes/dev/widget_gallery.h"

#include <numeric>

#include "scenes/dev/tree_list_page.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

// Enough rows to show how the list copes with far more data than fits on the screen.
constexpr int kLedgerRows = 10'000;
constexpr int kStoreCells = 200;
constexpr std::array kGalleryGoods = {"wood", "stone", "ore", "sword", "shield", "helmet", "book", "gift", "crown"};

/// Says in one line what was last done.
struct GalleryState : Component {
    Ref<ui::Text> Status;
    Ref<ui::Image> Progress;
    Ref<SceneObject> Panel;
    Ref<SceneObject> Question;
    // In the order of the tabs, since ShowPage looks a page up by its tab's index.
    std::vector<Ref<SceneObject>> Pages;

    void Report(const std::string& text) const { Status->SetText(ui::Literal(text)); }
    // Each tab passes its own on or off value. Going from the first tab to the fourth thus takes
    // two calls, one that hides page 0 and one that shows page 3.
    void ShowPage(size_t index, bool shown) const { Pages[index]->SetActive(shown); }
    void OnMusic(bool on) const { Report(on ? "Music on" : "Music off"); }
    void OnChoice(int index) const { Report(fmt::format("Choice {}", index)); }
    void OnName(const std::string& name) const { Report("Hello, " + name); }
    void OnVolume(float volume) const {
        // The slider runs from 0 to 10 and the fill from 0 to 1, so a volume of 7 fills 0.7 of the
        // bar. Changing the slider's range means changing this divisor too.
        Progress->FillAmount = volume / 10;
        Report(fmt::format("Volume {}", volume));
    }
};

/// Every seventh row has a note, and so is higher than the rest.
class GalleryList : public ui::ListAdapter<int> {
public:
    // Numbers the entries from 1, so a count of 3 gives 1, 2 and 3. The count must not be
    // negative, as the cast would turn it into a huge size.
    void Count(int count) {
        Data.resize(static_cast<size_t>(count));
        std::iota(Data.begin(), Data.end(), 1);
    }

protected:
    // A holder may have shown another item before, so icon, name and note are all set anew and
    // nothing is left to the previous contents.
    void UpdateViewsHolder(ui::ViewsHolder& holder) override {
        const SceneObject& row = holder.Object();
        const int number = Data[holder.ItemIndex];
        // The goods repeat every nine entries. Number 1 takes index 1, "stone", and number 9 wraps
        // round to "wood".
        row.Find<ui::Image>("Slot/Icon")
            ->SetSprite(fmt::format("icons/{}", kGalleryGoods[number % kGalleryGoods.size()]));
        row.Find<ui::Text>("Lines/Name")->SetText(fmt::format("Crate {}", number));
        // The store's cells have no note, so a missing one is simply passed over. Where there is
        // one it is also switched off, or a reused row would keep the note of number 7 when it
        // shows number 8.
        if (SceneObject* note = row.Find("Lines/Note")) note->SetActive(number % 7 == 0);
    }
};

Node ButtonsPage(GalleryState& state) {
    // Makes a button that uses its text as name and caption and reports itself. The message, such
    // as "Build tapped", is put together now and kept with the click handler.
    const auto reporting = [&state](const char* text, Hue hue, const char* icon = "") {
        return TextButton(text, text, hue, icon).OnClick(state, &GalleryState::Report, std::string(text) + " tapped");
    };
    // Nearly everything here is for show. The exceptions are the buttons made by `reporting` and
    // "Raze", which reports nothing but opens the question.
    return Scroller("Buttons",
        {
            Row("Main", {reporting("Build", Hue::Green, "build"), reporting("250", Hue::Gold, "coins"),
                            reporting("Locked", Hue::Green).Disabled()})
                .Equal(),
            Row("Other", {reporting("Info", Hue::Blue), reporting("Rare", Hue::Violet), reporting("Back", Hue::Wood),
                             TextButton("Ask", "Raze", Hue::Red)
                                 .OnClick(state, [](GalleryState& self) { self.Question->SetActive(true); })})
                .Equal(),
            SectionTitle("Heading", "Cottage, level 2"),
            Adaptive("Details",
                {
                    Column("Figures",
                        {StatLine("Income", "Income", "<color=green>+120"), StatLine("People", "Townsfolk", "8"),
                            Divider(), Label("Note", "Thick thatch and a warm hearth.", Style::Caption)})
                        .Gap(theme::kSmallGap)
                        .On(Backing::Parchment)
                        .Grow(),
                    Column("Needs",
                        {
                            Row("Slots", {ItemSlot("Wood", "wood", 48, "12"), ItemSlot("Stone", "stone", 48, "40"),
                                             ItemSlot("Ore", "ore", 48, "<color=red>3/5")})
                                .Centred(),
                            ProgressBar("Experience", theme::kBlue, 0.65f, "650 / 1,000"),
                        })
                        .On(Backing::Inset),
                }),
            SideScroller("Shelf", Repeat(2 * kGalleryGoods.size(),
                                      [](int i) { return ItemSlot("Good", kGalleryGoods[i % kGalleryGoods.size()]); }))
                .Height(72)
                .On(Backing::Inset),
            Cells("Rounds", {48, 48},
                {IconButton("Plus", "plus", Hue::Green), IconButton("Minus", "minus", Hue::Red),
                    IconButton("Search", "search", Hue::Blue), IconButton("Star", "star", Hue::Violet),
                    IconButton("Edit", "edit").Disabled()}),
            Row("Sorting", {TabButton("Newest", "Newest").Disabled(), TabButton("Cheapest", "Cheapest")}).Equal(),
            Column("Speech", {Label("Text", "Welcome to the island!", Style::Strong).Centred()}).On(Backing::Bubble),
            Column("Banner", {Label("Text", "Victory", Style::Display).Centred()}).On(Backing::Wood),
        });
}

Node FieldsPage(GalleryState& state) {
    // The handlers cover the name, the class, the music and the volume; the other fields take
    // input without reporting it. The "Level" bar starts at 0.3 and binds its "Fill" image to the
    // state, which lets the volume slider move it.
    return Scroller("Fields",
        {
            Row("Typing", {InputBox("Name", "Your name", ui::ContentType::Standard, 24)
                                  .Grow(2)
                                  .OnChange<ui::TextInput>(state, &GalleryState::OnName),
                              InputBox("Amount", "Amount", ui::ContentType::Integer, 6).Grow()}),
            Row("Choosing", {DropdownBox("Class",
                                 {"Warrior", "Guardian", "Paladin", "Mage", "Warlock", "Priest", "Druid", "Ranger"})
                                    .OnChange<ui::Dropdown>(state, &GalleryState::OnChoice),
                                CheckBox("Short", "Short recipes", true)}),
            SwitchRow("Music", "Music", true).On(Backing::Card).OnChange<ui::Toggle>(state, &GalleryState::OnMusic),
            Row("Sliding", {Label("Title", "Volume", Style::Strong),
                               SliderBar("Volume", 0, 10).OnChange<ui::Slider>(state, &GalleryState::OnVolume)})
                .Height(theme::kTouch)
                .On(Backing::Card),
            ProgressBar("Level", theme::kOrange, 0.3f).Bind(state.Progress, "Fill"),
            SwitchRow("Shadows", "Cloud shadows").On(Backing::Card),
            InputBox("Secret", "Password", ui::ContentType::Password),
        });
}

Node LedgerPage() {
    // "Slot", "Lines", "Name" and "Note" are the names that GalleryList looks for. Renaming one
    // here breaks the lookup there. The three lines of the note make its row higher, which puts
    // rows of unequal height to the test.
    const Node row = Row("Row",
        {
            ItemSlot("Slot", "", 48),
            Column("Lines",
                {Label("Name", "", Style::Strong).OneLine(),
                    Label("Note",
                        "Came in on the evening tide.\nThe harbour master wants it gone by dawn.\nNo questions asked.",
                        Style::Caption)})
                .Gap(0)
                .Grow(),
            TextButton("Buy", "75", Hue::Gold, "coins"),
        })
                         .On(Backing::Card);
    // The data is counted out on the adapter that ListOf puts on the list, so the row itself is
    // just a pattern.
    return ListOf<GalleryList>("List", row).On(Backing::Inset).With<GalleryList>([](GalleryList& list) {
        list.Count(kLedgerRows);
    });
}

Node StorePage() {
    // The name sits in a "Lines" column of its own, though it is the only thing in it, so that the
    // path "Lines/Name" holds for cells as well as for rows.
    const Node cell =
        Column("Cell", {ItemSlot("Slot"), Column("Lines", {Label("Name", "", Style::Strong).OneLine().Centred()})})
            .Gap(theme::kSmallGap)
            .Centred()
            .Height(96)
            .On(Backing::Card)
            .Tappable();
    return GridOf<GalleryList>("Grid", cell, 92).On(Backing::Inset).With<GalleryList>([](GalleryList& grid) {
        grid.Count(kStoreCells);
    });
}

Node GalleryDialog(GalleryState& state) {
    // Must have the same order and length as kTabs: the tab at index 3, "Grid", shows the page at
    // index 3, the store.
    const Nodes pages = {ButtonsPage(state), FieldsPage(state), LedgerPage(), StorePage(), TreeListPage("Tree")};
    constexpr std::array kTabs = {"Buttons", "Fields", "List", "Grid", "Tree"};
    const auto tab = [&](int i) {
        return TabToggle(kTabs[i], kTabs[i])
            .OnChange<ui::Toggle>(state, &GalleryState::ShowPage, static_cast<size_t>(i));
    };
    // Just the first page starts visible. Binding adds each page to the state's list, so building
    // them in index order is what makes ShowPage find the right one.
    const auto page = [&](int i) { return pages[i].Hidden(i > 0).Bind(state.Pages); };
    const Node dialog = Dialog("Window", "Widgets", {480, 520},
        {
            CloseButton().Closes("Panel"),
            TabBar("Tabs", Repeat(kTabs.size(), tab)),
            Group("Pages", Repeat(kTabs.size(), page)).Grow(),
            Label("Status", "Try anything.", Style::Caption).OneLine().Centred().Bind(state.Status),
        })
                            .Gap(theme::kSmallGap);
    // It leaves the far side of the screen to the models, and upright the foot of it to the menu.
    constexpr float kMenuRoom = 80;
    // In landscape the panel takes the right 68% of the width at full height. Upright it takes the
    // full width, from 80 units above the foot up to 70% of the height.
    const auto stepAside = [](SceneObject& panel, bool landscape) {
        ui::Rectangle::Of(panel).Stretch(
            {landscape ? 0.32f : 0, 0}, {1, landscape ? 1 : 0.7f}, {.Bottom = landscape ? 0 : kMenuRoom});
    };
    // The name "Panel" is what the window's close button refers to. The object is also bound to
    // the state, so that the HUD can show it again.
    return Group("Panel", {dialog}).WhenTurned(stepAside).Bind(state.Panel);
}

Node GalleryHud(GalleryState& state) {
    // Gets the state as an argument instead of capturing it, and reopens the window that its close
    // button has hidden.
    const auto open = [](GalleryState& self) { self.Panel->SetActive(true); };
    return SafeArea(
        "Hud", {
                   Row("Purse", {PriceTag("Coins", "coins", "12,480").On(Backing::Pill),
                                    PriceTag("Diamonds", "diamonds", "35").On(Backing::Pill)})
                       .At(ui::kTopLeft),
                   Row("Menu", {MenuButton("Open", "book", "Widgets", Hue::Gold).OnClick(state, open),
                                   MenuButton("Quests", "quests", "Quests").Add({Badge("Notification", "3")})})
                       .At(ui::kBottomLeft, {0, 4}),
               });
}

// Starts hidden and is opened by "Raze" on the first page. All three buttons close it by its name,
// and the red one also reports "Razed"; keeping the cottage leaves the status line as it was.
Node GalleryQuestion(GalleryState& state) {
    return Modal("Question",
        {ParchmentDialog("PopUp", "Raze it?", {340, 0},
            {
                CloseButton().Closes("Question"),
                Label("Text", "The cottage will be gone for good, and its eight townsfolk will leave the island.")
                    .Centred(),
                PriceTag("Refund", "coins", "+125").Centred(),
                Row("Answers", {TextButton("Keep", "Keep", Hue::Wood).Closes("Question"),
                                   TextButton("Raze", "Raze", Hue::Red, "demolish")
                                       .Closes("Question")
                                       .OnClick(state, &GalleryState::Report, "Razed")})
                    .Equal(),
            })})
        .Hidden()
        .Bind(state.Question);
}

}  // namespace

// The state is made together with the canvas and handed to the three parts, which fill its fields
// as they are built. The question comes last, after the window that it is meant to cover.
Node WidgetGallery() {
    return Owned<GalleryState>("Gallery", [](GalleryState& state) {
        return Screenful("", 0, {GalleryHud(state), GalleryDialog(state), GalleryQuestion(state)});
    });
}

}  // namespace tavo
