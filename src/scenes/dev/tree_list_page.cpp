/*
 * Fills a tree list with sample errands, and lays out the row that the list uses as its prefab.
 * The data is flat: each series is named after the item whose children it holds, and the list gets
 * the series and its options from components on the scroller. The row binds its parts to the
 * fields of the list item, whose methods answer the clicks, so the page has no logic of its own
 * for folding, ticking or choosing.
 */
#include "scenes/dev/tree_list_page.h"

#include "scenes/kit/kit.h"
#include "town_ui/tree_list/tree_list.h"

namespace tavo {
namespace {

using namespace kit;
using Lorvane::TreeList;
using Lorvane::TreeListItem;

constexpr float kErrandIndent = 20;
// The row's usual background; the chosen colour below goes to the list's options as the highlight.
constexpr Color kErrandColor = Color::Hex(0x4E3522);
constexpr Color kChosenErrandColor = Color::Hex(0x27496B);

// The order counts: the value indexes the names in Errand and is also passed on as the colour
// index.
enum class ErrandStatus { Planned, Ordered, Ready };

// The name doubles as id and as the link to the children's series, so two errands must not share a
// name. A status beyond the three names makes `at` throw.
std::shared_ptr<Lorvane::Data> Errand(const char* name, ErrandStatus status, bool expanded = false) {
    constexpr std::array kStatusNames = {"Planned", "Ordered", "Ready"};
    const auto index = static_cast<int>(status);
    return std::make_shared<Lorvane::Data>(Lorvane::Data{.id = name,
        .name = name,
        .status = kStatusNames.at(index),
        .statusColorIndex = index,
        .linkedItemID = name,
        .expend = expanded});
}

// The main series holds the roots. Harbour leads to the series "Harbour", where Boat leads on to
// "Boat", then to "Sail", which makes four levels. Oars and the like have no series of their name
// and are leaves. Just Harbour starts unfolded.
std::vector<Lorvane::Series> Errands() {
    using enum ErrandStatus;
    return {
        {Lorvane::kMainSeries, {Errand("Harbour", Planned, true), Errand("Fair", Ordered)}},
        {"Harbour", {Errand("Boat", Ordered), Errand("Lantern", Ready)}},
        {"Boat", {Errand("Sail", Planned), Errand("Oars", Ready)}},
        {"Sail", {Errand("Cloth", Ready), Errand("Rope", Ordered)}},
        {"Fair", {Errand("Stalls", Ready), Errand("Bunting", Planned)}},
    };
}

Node ErrandRow() {
    return Owned<TreeListItem>("Errand", [](TreeListItem& row) {
        // Makes a button whose click calls a method of this row's own item.
        const auto control = [&row](const char* name, const char* icon, void (TreeListItem::*action)()) {
            return Group(name, {Icon("Icon", icon, 28)}).OnClick(row, action);
        };
        // Both arrows are in one group and each is bound separately, so the item can show the one
        // that fits its state.
        const Node fold =
            Group("Fold", {control("Expand", "arrow_right", &TreeListItem::OnExpend).Bind(row.expend),
                              control("Collapse", "arrow_down", &TreeListItem::OnCollapse).Bind(row.collapse)});
        // The names tell what is seen, the handlers what a click does: the part with the tick
        // unchecks, and the one without an icon checks. The box beneath belongs to neither and
        // stays visible in both states.
        const Node tick = Group("Tick",
            {Icon("Box", "skin/checkbox", 32), control("Ticked", "check", &TreeListItem::OnUncheck).Bind(row.check),
                control("Clear", "", &TreeListItem::OnCheck).Bind(row.uncheck)});
        return Row("",
            {
                Art("Background", "skin/rounded").Tint(kErrandColor).Fill().Bind(row.background),
                Node("Indent").Bind(row.offset),
                fold.Size(theme::kTouch),
                Label("Name", "", Style::Strong).OneLine().Grow().Bind(row.nameText),
                Label("Status", "", Style::Strong).OneLine().Bind(row.statusText),
                tick.Size(theme::kTouch).Bind(row.toggleSlot),
            })
            .Gap(0)
            .Height(theme::kTouch)
            .OnClick(row, &TreeListItem::OnSelect);
    });
}

}  // namespace

Node TreeListPage(std::string name) {
    // The row's template is stored in the list while the page is being built, along with the
    // container, which is found by its path inside the scroller.
    return Owned<TreeList>(std::move(name), [](TreeList& list) {
        list.itemPrefab = ErrandRow().Template();
        return Scroller("")
            .On(Backing::Inset)
            .Gap(theme::kSmallGap)
            .Bind(list.container, "Viewport/Content")
            .With<Lorvane::SeriesData>([](Lorvane::SeriesData& tree) { tree.series = Errands(); })
            .With<Lorvane::Options>([](Lorvane::Options& options) {
                // Passed as the offset for children; the row's Indent node is there to take it up.
                options.childrenOffset = kErrandIndent;
                options.showCheckbox = true;
                options.itemHighlightColor = kChosenErrandColor;
            });
    });
}

}  // namespace tavo
