#include "scenes/town_ui/building_info/info_bubble.h"

#include "engine/ui/layout/layout_item.h"
#include "scenes/town_ui/town_widgets.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kBubbleWidth = 200;  ///< Its rows are 24 dp narrower.
constexpr float kSwatchSide = 38;

Node InfoLine(float textSize, float padding) {
    return Row("InfoItem",
        {Art("Rule").Tint(theme::kFadedInk.WithAlpha(0.25f)).Height(1).Dock(ui::kTop),
            Label("InfoLeft").TextSize(textSize).OneLine(),
            Label("InfoRight", "", Style::Strong).TextSize(textSize).OneLine().Align(ui::kMiddleRight).Grow()})
        .Gap(theme::kSmallGap)
        .Pad(0, padding);
}

/// Takes the room that is left across the bubble's footer, or across the rows.
void FillsTheFooter(SceneObject& part) {
    part.GetOrAdd<ui::LayoutItem>().SetFlexible(ui::Axis::Horizontal, 1.0f);
}

Node BuildingButtons() {
    const Node tools = Row("Tools", {
                                        MenuButton("Button Relocate", "move", "Move", Hue::Blue, theme::kTouch),
                                        MenuButton("Button Paint", "paint", "Paint", Hue::Violet, theme::kTouch),
                                        MenuButton("Button Cancel", "demolish", "Demolish", Hue::Red, theme::kTouch),
                                    });
    // It stands in the bubble's footer, in view below the rows.
    return Column("Actions", {TextButton("Button Accept", "Upgrade").TextSize(15), tools.Centred().Pad({0, 0, 0, 4})})
        .Gap(theme::kSmallGap)
        .Pad({0, 4, 0, 0})
        .Do(FillsTheFooter);
}

/// As wide as the button's picture and word, which the cost beside it must not squeeze.
constexpr float kPaintButtonWidth = 96;
/// Around each swatch, what its picture lacks of a full touch target.
constexpr float kSwatchMargin = (theme::kTouch - kSwatchSide) / 2;

Node ColorSwatch() {
    const auto widen = [](ui::Image& image) { image.TouchMargin = Vector2(kSwatchMargin); };
    return Art("Swatch", "skin/round_wood")
        .Size(kSwatchSide)
        .With<ui::Image>(widen)
        .Add({
            Group("ColorHolder", {Art("Color", "skin/circle")}).Fill({5, 4, 5, 6}),
            Group("Corners",
                {Icon("Active", "home", 16).At(ui::kBottomRight, {1, -1}), Icon("Chosen", "check", 22).Hidden()}),
        })
        .Tappable();
}

/// Whole swatches show, as far from each other as from the ends of the row.
Node SwatchRow(std::string name) {
    // Three leave each swatch's touch area room within the strip and clear of its neighbours'.
    constexpr float kRowWidth = kBubbleWidth - 24;
    constexpr int kShown = 3;
    constexpr float kSpacing = (kRowWidth - kShown * kSwatchSide) / (kShown + 1);
    static_assert(kSpacing >= 2 * kSwatchMargin);
    return NestedStrip(std::move(name)).Gap(kSpacing).Pad(kSpacing, kSwatchMargin).Height(theme::kTouch);
}

Node ColorChooser() {
    return Column("ColorChooser",
        {
            Label("RoofColor", "Roof", Style::Strong),
            SwatchRow("RoofColorHolder"),
            Label("WallsColor", "Walls", Style::Strong),
            SwatchRow("WallsColorHolder"),
            // The cost and the button stand side by side in the bubble's footer, where the longer text takes two lines.
            Label("Cost", "Choose a colour", Style::Strong).TextSize(17).Centred().Do(FillsTheFooter),
            TextButton("Button Accept", "Paint", Hue::Green, "paint").Width(kPaintButtonWidth),
        })
        .Gap(1);
}

Node BubbleArrow(std::string name, Vector2 edge, float turn) {
    return MapBubbleArrow(std::move(name))
        .At(edge, {(edge.x == 0 ? -1 : 1) * 6, 0})
        .Pivot(ui::kCentre)
        .Do([turn](SceneObject& arrow) { arrow.SetLocalEulerAngles({0, 0, turn}); });
}

/// A view as high as its rows, however few: the bubble takes the height of what it shows.
void FitsFewRows(SceneObject& scroller) {
    scroller.GetOrAdd<ui::LayoutItem>().SetMin(ui::Axis::Vertical, 0.0f);
}

Node InfoBubble() {
    // The actions stand in the footer, so that they stay in view while the rows scroll.
    const Node body = Column("InfoPanel",
        {
            BubbleArrow("LeftArrow", ui::kMiddleLeft, 0),
            BubbleArrow("RightArrow", ui::kMiddleRight, 180),
            Scroller("Scroll View").Gap(0).Pad(4, 2).Grow().Do(FitsFewRows),
            Row("Footer").Gap(theme::kSmallGap).Pad(4, 0),
        })
                          .Gap(2)
                          .Pad({8, kMapBubbleHeader + 2, 8, 8});
    return MapBubble(body).Size(kBubbleWidth).At(ui::kBottomLeft);
}

}  // namespace

void AddBuildingInfo(const TownScene& town) {
    auto& manager = town.Manager<UiManager>();
    manager.InfoItemPrefab = InfoLine(14, 1).Template();
    manager.InfoItemLargePrefab = InfoLine(16, 3).Template();
    manager.HorizontalItemHolderPrefab = Row("Items").Gap(0).Pad({0, 0, 0, 4}).Template();
    manager.DestroyUpgradePrefab = BuildingButtons().Template();
    manager.ColorChooserPrefab = ColorChooser().Template();
    manager.ColorButtonPrefab = ColorSwatch().Template();
    manager.RightCorrection = {0, 1, 0};
    Screenful("MapInfoUI", kMapControlsOrder, {InfoBubble()})
        .Hidden()
        .Bind(manager.MapInfoUI)
        .ApplyTo(town.Root.AddObject("MapInfoUI"));
}

}  // namespace tavo
