#include "scenes/town_ui/builder/builder_panel.h"

#include "engine/platform/screen.h"
#include "town_ui/builder/buildings_adapter.h"
#include "town_ui/widgets/hud_cover.h"
#include "town_ui/widgets/map_room.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kListWidth = 336;
/// From the screen's right edge, past the Build panel's close button and a gap beside it.
constexpr float kBesideBuilderClose = 56;
constexpr float kCellWidth = 116;
constexpr float kPictureSide = 160;  ///< Of the info card's picture, beside its rows in landscape.

/// Where the parts of a building's card lie, in a row of the list or in a cell of the grid.
struct CardShape {
    float Height;
    Node (*PlacePicture)(const Node&);
    ui::Insets NameLine;
    ui::Insets PriceLine;
    Vector2 TextAlignment;
    Vector2 InfoAnchor;
    Vector2 InfoOffset;
    /// The info button stands near the card's edge; its touch area leans inwards, clear of the next card.
    Vector2 InfoTouchShift;
};

constexpr CardShape kRowShape{
    .Height = 70,
    .PlacePicture = [](const Node& picture) { return picture.Size(78, 58).At(ui::kMiddleLeft, {5, 1}); },
    .NameLine = {92, 10, 46, 36},
    .PriceLine = {92, 34, 46, 12},
    .TextAlignment = ui::kMiddleLeft,
    .InfoAnchor = ui::kMiddleRight,
    .InfoOffset = {-10, 1},
    .InfoTouchShift = {0, 0},
};

constexpr CardShape kCellShape{
    .Height = 120,
    .PlacePicture = [](const Node& picture) { return picture.Fill({5, 5, 5, 46}); },
    .NameLine = {4, 75, 4, 25},
    .PriceLine = {4, 94, 4, 6},
    .TextAlignment = ui::kCentre,
    .InfoAnchor = ui::kTopRight,
    .InfoOffset = {-2, -2},
    .InfoTouchShift = {-2, -2},
};

/// A building's picture on a patch of sky and grass.
Node BuildingPicture(Ref<ui::Image>& picture) {
    return Art("Image", "skin/picture_sky")
        .Add({Group("Building", {Group("Image", {Icon("BuildingImage").Fill(1).Bind(picture)})})});
}

Node BuildingCard(const CardShape& shape) {
    return Owned<BuildingsViewHolder>("Building", [shape](BuildingsViewHolder& views) {
        const auto line = [&](std::string name, Style style, Ref<ui::Text>& text) {
            return Label(std::move(name), "", style).OneLine().Align(shape.TextAlignment).Bind(text);
        };
        const Node shade =
            Art("Shade", "skin/rounded").Tint(theme::kOutline.WithAlpha(0.45f)).Add({Icon("Icon", "lock", 30)});
        const Node requirement = line("ReqLevel", Style::Body, views.LockPanelText).Tint(theme::kSand);
        return Group("",
            {
                Group("BackgroundImage").On(Backing::Card).Tappable().Bind(views.BGImageButton),
                shape.PlacePicture(BuildingPicture(views.BuildingImage)).Untouchable(),
                Group("NameHolder", {line("Name", Style::Strong, views.NameBottom)}).Fill(shape.NameLine),
                line("Price", Style::Strong, views.Price).Fill(shape.PriceLine),
                Group("LockPanel", {shape.PlacePicture(shade), requirement.Fill(shape.PriceLine)})
                    .Untouchable()
                    .Bind(views.LockPanel),
                IconButton("InfoButton", "info", Hue::Blue, 32)
                    .At(shape.InfoAnchor, shape.InfoOffset)
                    .TouchShift(shape.InfoTouchShift)
                    .Bind(views.InfoButton),
            })
            .Height(shape.Height);
    });
}

Node FilterTabs(const TownLayout& layout) {
    const auto tab = [&](std::string name, std::string icon, BuildingFilter filter) {
        const auto choose = [filter](UiManager& manager, bool on) {
            if (!on) return;
            manager.FilterBuildings(static_cast<int>(filter));
            manager.Widgets().BuildingsListView->ScrollTo(0);
        };
        return TabToggle(std::move(name), "", std::move(icon))
            .OnChange<ui::Toggle>(layout.Ui, choose)
            .Bind(layout.Widgets.BuildingFilters);
    };
    using enum BuildingFilter;
    return TabBar("Filters",
        {tab("All", "all", All), tab("Housing", "population", Housing), tab("Gold", "coins", GoldBonus),
            tab("Experience", "experience", XpBonus), tab("Storage", "bag", Storage), tab("Crystals", "dirov", Dirov)});
}

/// Lifts the panel over the buttons at the foot of the screen where it would cut one of them, as it does on a narrow
/// screen: it covers a button whole or leaves it in view.
class ClearOfButtonsBelow : public ui::Widget {
public:
    void OnAfterFrame() override {
        const Rect column = Area().Parent()->ScreenRect();
        const Rect dialog = ui::Rectangle::Of(*Object().Find("PopUp")).ScreenRect();
        const Rect reach{{dialog.Min.x, column.Min.y}, {dialog.Max.x, column.Centre().y}};
        bool cuts = false;
        float top = column.Min.y;
        for (const Rect& control : HudControls()) {
            const Rect both = reach.Intersection(control);
            if (both.Width() <= 0.5f || both.Height() <= 0.5f) continue;
            cuts = cuts || control.Min.x < reach.Min.x;
            top = std::max(top, control.Max.y);
        }
        const float lift = cuts ? (top - column.Min.y) / Screen::PixelsPerDp() : 0;
        if (lift == lift_) return;
        lift_ = lift;
        Area().Stretch({.Bottom = lift});
    }

private:
    float lift_ = 0;
};

}  // namespace

Node BuilderPanel(const TownLayout& layout) {
    const std::string none = "No buildings of this kind";
    const Node list = layout.Landscape
                          ? ListOf<BuildingsListAdapter>("Buildings", BuildingCard(kRowShape), none)
                          : GridOf<BuildingsGridAdapter>("Buildings", BuildingCard(kCellShape), kCellWidth, none);
    const Nodes content{FilterTabs(layout), list.On(Backing::Inset).Bind(layout.Widgets.BuildingsListView)};
    if (!layout.Landscape) {
        return layout.LowerPanel("BuilderPanel", GamePanel::Builder, "", {}, content).Bind(layout.Widgets.BuilderPanel);
    }

    // It would cover the preview, so it makes way for it.
    const auto makeWay = [&widgets = layout.Widgets, &manager = layout.Ui](SceneObject&) {
        widgets.BuildingsListView->PreviewStarted.Add(manager, &UiManager::HideMainPanels);
    };
    const Node dialog = Dialog("PopUp", "Build", {kListWidth, kFullSize.y}, content)
                            .Gap(theme::kSmallGap)
                            .Add({CloseButton().OnClick(layout.Switch(GamePanel::Builder))});
    // The margin beside it takes the touches there too, which would reach the side buttons under it by their edges.
    const Node margin = Art("Margin").Tint(kClear).Width(theme::kSafeMargin).Fill(ui::kBottomRight, ui::kTopRight);
    return Group("BuilderPanel",
        {Owned<ClearOfButtonsBelow>("Room", [=](ClearOfButtonsBelow&) { return Group("", {margin, dialog}); })})
        .Width(kListWidth + 2 * theme::kSafeMargin)
        .Fill(ui::kBottomRight, ui::kTopRight, TownLayout::RoomBesideCounters(true))
        .Do(makeWay)
        .Hidden()
        .Bind(layout.Widgets.BuilderPanel);
}

Node BuildInfoPanel(const TownLayout& layout) {
    return Node("BuildInfoPanel", [layout](SceneObject&) {
        BuildingsAdapter& list = *layout.Widgets.BuildingsListView;
        const Node picture = BuildingPicture(list.InfoPanelImage);
        const Node rows = Scroller("Scroll View").Gap(0).Bind(list.InfoPanelContent, "Viewport/Content");
        const Node body = layout.Landscape ? Adaptive("Body", {picture.Width(kPictureSide), rows.Expand()})
                                           : Column("Body", {picture.Height(140), rows.Expand()});
        const Vector2 size = layout.Landscape ? Vector2(500, 310) : Vector2(340, 460);
        // A building with few rows gets a shorter card; beside the rows, the picture keeps it square.
        const Node dialog = ParchmentDialog(
            "MainPanel", "-", size, {body.Expand(), CloseButton().OnClick(layout.Switch(GamePanel::BuildInfoPanel))});
        const Node card = FitToRows(dialog, layout.Landscape ? kPictureSide : 0)
                              .Rename("Title/Text", "Name")
                              .Rename("Title", "Header");
        // On its side it opens over the Build panel, and keeps left of that panel's close button.
        const ui::Insets room{.Right = layout.Landscape ? kBesideBuilderClose : 0};
        return Group("", {Modal("Dim").Fill({-room.Left, -room.Top, -room.Right, -room.Bottom}), card})
            .Fill(room)
            .With<HudCover>([](HudCover& cover) { cover.Dialog = cover.Object().Find<ui::Rectangle>("MainPanel"); })
            .Hidden()
            .Bind(layout.Widgets.BuildInfoPanel)
            .Bind(list.InfoPanel);
    });
}

}  // namespace tavo
