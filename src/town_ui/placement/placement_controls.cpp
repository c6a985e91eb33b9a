/*
 * Lends the one set of placement controls to the building being placed, and gives a building whose
 * crystals are ready an indicator. GetBuildingPlacementUI rebinds the controls to its target and
 * shows them, and ReleaseBuildingPlacementUI hides them. OnDirovReady lists a building together
 * with its new indicator, and the entry stays until the indicator reports its removal.
 */
#include "town/buildings/buildings_behaviour.h"
#include "town_ui/placement/dirov_indicator.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/press_area.h"

namespace tavo {

SceneObject* UiManager::GetBuildingPlacementUI(BuildingsBehaviour& target) {
    SceneObject& controls = *BuildingPlacementUI;
    auto& handle = *controls.Find<PressArea>("Placement/Move");
    // The handle is shared, so the last building's handlers must go first, or one press would move
    // both buildings.
    handle.Pressed.Clear();
    handle.Released.Clear();
    handle.Pressed.Add(target, &BuildingsBehaviour::OnMoveDown);
    handle.Released.Add(target, &BuildingsBehaviour::OnMoveUp);

    const auto click = [&](std::string_view path) -> Event<>& { return FreshClick(*controls.Find<ui::Button>(path)); };
    click("Placement/RotateRight").Add(target, &BuildingsBehaviour::OnRotate, false);
    click("Placement/RotateLeft").Add(target, &BuildingsBehaviour::OnRotate, true);
    click("ConfirmationPanel/Cancel").Add(target, &BuildingsBehaviour::CancelBuilding);
    click("ConfirmationPanel/Build").Add(target, &BuildingsBehaviour::OnConfirmBuild);
    controls.SetActive(true);
    return &controls;
}

void UiManager::ReleaseBuildingPlacementUI() {
    if (BuildingPlacementUI) BuildingPlacementUI->SetActive(false);
}

void UiManager::OnDirovReady(BuildingsBehaviour& behaviour) {
    // A building that is still listed has its indicator already, so a repeated call adds no second
    // one.
    if (std::ranges::count(DirovIndicatorTargets, Ref(behaviour)) > 0) return;
    SceneObject& indicator = DirovIndicatorPrefab.Instantiate(nullptr, [&](SceneObject& object) {
        // The arena may be open: the indicator belongs to the town, and shows when that does.
        object.MoveToScene(behaviour.Object().GetScene());
        object.SetActive(behaviour.Object().IsActive());
    });
    indicator.Get<DirovIndicator>()->Init(behaviour);
    DirovIndicatorTargets.emplace_back(behaviour);
}

// Once the entry is erased, OnDirovReady can make an indicator for the same building again.
void UiManager::DirovIndicatorRemoved(const BuildingsBehaviour* attachedBuilding) {
    std::erase(DirovIndicatorTargets, attachedBuilding);
}

}  // namespace tavo
