/*
 * Puts the town's whole interface together. AddTownInterface first links the managers to one
 * another and hands out the icons and the item cell, then builds the visitor's bubble in the world
 * and the panels under the root. LayoutParts runs once for each orientation with that
 * orientation's widgets, so both sets exist side by side, and the portrait one starts hidden.
 */
#include "scenes/town_ui/town_interface.h"

#include "scenes/town/icon_catalogues.h"
#include "scenes/town_ui/builder/builder_panel.h"
#include "scenes/town_ui/building_info/info_bubble.h"
#include "scenes/town_ui/hud/hud.h"
#include "scenes/town_ui/leaderboard/leaderboard_panel.h"
#include "scenes/town_ui/market/market_panel.h"
#include "scenes/town_ui/placement/placement_controls.h"
#include "scenes/town_ui/profile/profile_panels.h"
#include "scenes/town_ui/quests/quest_panels.h"
#include "scenes/town_ui/settings/settings_panel.h"
#include "scenes/town_ui/store/store_panel.h"
#include "scenes/town_ui/workshop/item_cell.h"
#include "scenes/town_ui/workshop/workshop.h"
#include "town/buildings/buildings_manager.h"
#include "town_ui/settings/settings_panel_view.h"
#include "town_ui/widgets/map_room.h"

namespace tavo {
namespace {

using namespace kit;

/// From back to front.
Nodes LayoutParts(const TownLayout& layout) {
    // The order decides what a dialog dims. The counters come after the main panels and so stay
    // bright above their dimmed background, but before the pop-ups, which dim them too. A panel
    // moved across that line would change sides, and a toast has to stay last to be seen over
    // everything else here.
    return {
        TownButtons(layout),
        ArenaTopBar(layout),

        WorkshopPanel(layout),  // In portrait the builder and the market cover it.

        BuilderPanel(layout),

        MarketPanel(layout),
        QuestPanel(layout),

        ProfilePanel(layout),
        LeaderboardPanel(layout),
        StorePanel(layout),

        SettingsPanel(layout),
        Counters(layout),

        BuildInfoPanel(layout),

        SearchOrCraftPopUp(layout),
        OrderConfirmationPopUp(layout),
        OrderCancelationPopUp(layout),

        AvatarSelectionPopUp(layout),
        AvatarConfirmationPopUp(layout),
        ChangeNamePopUp(layout),

        Toast(layout),
    };
}

}  // namespace

void AddTownInterface(const TownScene& town) {
    auto& manager = town.Manager<UiManager>();
    auto& mapper = town.Manager<IngameUiLayoutMapper>();
    manager.LayoutMapper = mapper;
    manager.CraftablesSO = CraftableIcons();
    manager.ResourcesSO = ResourceIcons();
    manager.CraftableIconPrefab = ItemCell().Template();
    town.Hub.Interface = manager;
    town.Manager<TavoSceneManager>().TopBars = manager;
    town.Manager<BuildingsManager>().Interface = manager;
    // Gives out a function and not a list, so whoever asks gets the controls as they are at that
    // moment.
    HudControlsOnScreen() = [] { return HudControls(); };
    AddBuildingInfo(town);
    AddPlacementControls(town);
    AddCurrencyAnimations(town);

    auto& settingsView = town.Manager<SettingsPanelView>();
    settingsView.LayoutMapper = mapper;
    town.Manager<SettingsManager>().View = settingsView;

    // Built once, outside the two layouts, on a canvas whose order of 30 keeps it below the HUD at
    // 100.
    MapQuestPanel(manager).Build(town.World);
    Screenful("Town Interface", kHudOrder,
        {Group("Landscape", LayoutParts({town, manager, mapper.L, true})).Bind(manager.Landscape),
            Group("Portrait", LayoutParts({town, manager, mapper.P, false})).Hidden().Bind(manager.Portrait),
            Group("LoadingTiles").Bind(mapper.LoadingTilesHolder)})
        .ApplyTo(town.Root.AddObject("Town Interface"));
}

}  // namespace tavo
