/*
 * Builds the recipe sheet: the paper, the diagram on it and the switch for the short form. Owned
 * supplies the TreeDiagram, and Diagram gives it its templates, its container and its hint, then
 * registers it with the CraftUiDrawer. A click on an item reaches the UiManager through the event
 * in Options.
 */
#include "scenes/town_ui/workshop/item_cell.h"
#include "scenes/town_ui/workshop/workshop.h"
#include "town_ui/recipe_tree/craft_ui_drawer.h"
#include "town_ui/recipe_tree/diagram_panner.h"

namespace tavo {
namespace {

using namespace kit;
using Lorvane::TreeDiagram;

constexpr float kRecipeColumnWidth = 74;
constexpr float kRecipeZoomRate = 0.1f;
constexpr float kSheetRim = 5;
constexpr float kSwitchStrip = theme::kTouch + 2;
constexpr Color kChalk = Color::Hex(0xDCEEFF);

/// Upright the sheet is wider than high, so the words take fewer lines.
Node ChooseAnItemHint(bool landscape) {
    return Column("Hint",
        {
            Icon("Icon", "crafting", 56),
            Label("Text", "Open a tier and choose an item to see its recipe.", Style::Strong)
                .Tint(kChalk)
                .Centred()
                .Width(landscape ? 160 : 190),
        })
        .Centred()
        .Fill(4);
}

/// It has a strip of the sheet to itself, below the diagram, so that no cell passes under it.
Node ShortFormSwitch(const TownLayout& layout) {
    // The box starts checked. Its new value is dropped on the way: the manager gets 0 at each
    // change, whichever way the box went.
    return CheckBox("ShortBlueprints", "Short", true)
        .Gap(2)
        .At(ui::kBottomRight, {-12, 1})
        .OnChange<ui::Toggle>(layout.Ui, [](UiManager& manager, bool) { manager.OnShortBlueprints(0); })
        .Bind(layout.Widgets.ShortBlueprintsToggle);
}

Node Diagram(const TownLayout& layout, TreeDiagram& diagram) {
    diagram.itemPrefab = ItemCell().Template();
    // A spacer has the component but no picture, links or bound widgets, so code that handles
    // items must expect those to be unset on it.
    diagram.dummyItemPrefab = Node("Spacer").With<Lorvane::TreeDiagramItem>().Template();
    // Without a gap, the upright links of stacked cells, which run to the top and bottom edges of
    // their cells, can meet.
    diagram.layerPrefab = Column("Layer").Gap(0).With<Lorvane::TreeDiagramLayer>().Template();

    // The drawer has a field for each orientation, and only the one that matches this layout is
    // set here.
    auto& drawer = layout.Town.Manager<CraftUiDrawer>();
    (layout.Landscape ? drawer.CraftingDiagram : drawer.PCraftingDiagram) = diagram;
    layout.Ui.CraftDrawer = drawer;

    const Node layers =
        Row("Layers").Gap(0).Pad(TreeDiagram::kMargins / 2).Align(ui::kTopLeft).Size(1).Bind(diagram.layerContainer);
    return Art("", "skin/blueprint_grid")
        .Clip()
        .Add({layers, ChooseAnItemHint(layout.Landscape).Bind(diagram.ShownWhenEmpty)})
        .With<ui::Image>([](ui::Image& grid) { grid.Fit = ui::ImageFit::Tile; })
        .With<DiagramPanner>([&diagram](DiagramPanner& panner) { panner.Content = diagram.layerContainer; })
        .With<Lorvane::SeriesData>()
        .With<Lorvane::Options>([&manager = layout.Ui](Lorvane::Options& options) {
            options.layerWidth = kRecipeColumnWidth;
            options.zoomRate = kRecipeZoomRate;
            options.itemSelectEvent.Add(manager, &UiManager::OnTreeDiagramItemClick);
        });
}

}  // namespace

Node RecipeSheet(const TownLayout& layout) {
    // The layout is captured by value, so the builder does not depend on the caller's reference.
    const Node diagram = Owned<TreeDiagram>("Diagram", [layout](TreeDiagram& owner) {
        return Diagram(layout, owner);
    }).Fill({kSheetRim, kSheetRim, kSheetRim, kSwitchStrip});
    return Group("Recipe", {Art("Sheet", "skin/blueprint"), diagram, ShortFormSwitch(layout)});
}

}  // namespace tavo
