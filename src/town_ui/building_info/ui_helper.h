#pragma once

#include "engine/scene/object_template.h"
#include "engine/time/tween.h"
#include "town/buildings/spawned_data.h"
#include "town_ui/building_info/info_rows.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

/// What the building info panels and the colour chooser are made of.
struct InfoPanelParts {
    ObjectTemplate InfoItemPrefab;  ///< Has "Rule", "InfoLeft" and "InfoRight", like the large one.
    ObjectTemplate InfoItemLargePrefab;
    ObjectTemplate HorizontalItemHolderPrefab;
    ObjectTemplate CraftableIconPrefab;  ///< The item cell.
    /// Has "Button Accept" with its "Text", "Button Cancel", "Button Relocate" and "Button Paint".
    ObjectTemplate DestroyUpgradePrefab;
    Ref<SceneObject> MapInfoUI;  ///< The bubble beside the selected building.
    Ref<SceneObject> ColorChooser;
    /// Has "RoofColor", "RoofColorHolder", "WallsColor", "WallsColorHolder", "Cost" and "Button Accept".
    ObjectTemplate ColorChooserPrefab;
    ObjectTemplate ColorButtonPrefab;  ///< Has "Corners/Active", "Corners/Chosen" and "ColorHolder/Color".
    std::string PaintCostTemplate = R"(Cost: <voffset=14><size=60%><sprite="diamonds" index=0></size></voffset>COST)";
};

/// One showing of a building in an info panel.
struct BuildingDisplay {
    SceneObject& InfoPanel;
    SceneObject& Content;  ///< Takes the rows.
    const KeshServer::Building& Building;
    SpawnedBuildingData IngameBuildingData{};  ///< Empty for an entry of the catalogue.
    BuildingState State = BuildingState::Built;
    Ref<BuildingsBehaviour> BuildingBehaviour{};
};

/// Fills the building info panels and the colour chooser.
class UiHelper {
public:
    /// Below the bubble.
    static constexpr std::string_view kBubblePanel = "InfoPanel";
    static constexpr std::string_view kBubbleContent = "InfoPanel/Scroll View/Viewport/Content";
    /// Below the rows, where the actions stay in view while the rows scroll; only the bubble has one.
    static constexpr std::string_view kFooter = "Footer";

    static void Init(InfoPanelParts parts) { Parts() = std::move(parts); }

    /// A building under construction gets a countdown, which takes the place of `timerTween`.
    static void PopulateBuildingsInfoPanel(int64_t population, const BuildingDisplay& display, Tween& timerTween);

    /// Replaces the bubble's rows with the colour chooser.
    static void PopulatePaintPanel(BuildingsBehaviour& buildingsBehaviour);
    static void SetPaintCost(ui::Text& costText, ui::Button& acceptButton, BuildingsBehaviour& buildingsBehaviour);

private:
    static InfoPanelParts& Parts();
    /// Returns the text of its value.
    static ui::Text& AddRow(const BuildingDisplay& display, const InfoRow& row);
    static void AddButtons(const BuildingDisplay& display);
    /// Empties the footer of `panel`, if it has one.
    static void ClearFooter(const SceneObject& panel);
    /// Moves `part` into the footer of `panel`; without one it stays among the rows.
    static void PinBelowRows(const SceneObject& panel, SceneObject& part);
};

}  // namespace tavo
