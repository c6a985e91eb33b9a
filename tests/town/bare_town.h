/*
 * Sets up the town's manager singletons with just enough data to place houses. The constructor
 * registers each level of the house twice, as a template in the manager's data holder and as an
 * entry in `catalogue`; Show passes a map with that catalogue to the manager and steps frames
 * until the update ends, after which Spawned gives access to the results.
 */
#pragma once

#include "core/hub/static_manager.h"
#include "engine/input/selectable.h"
#include "tests/support/engine_test.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"
#include "town/terrain/terrain_mod.h"

namespace tavo::test {

/// The town's managers without a server, an interface or models. The one kind of building has two levels and is two
/// cells along the server's X and three along its Y; all the land around the map's middle is free.
class BareTown : public EngineTest {
protected:
    using Building = KeshServer::Building;
    static constexpr int kHouse = 1;
    static constexpr Color kOwnColour = Color::Hex(0x123456);

    BareTown() {
        TerrainMod::Instance()->AvailabilityGrid.Fill({-250, -250, 50, 50}, KeshServer::CellState::Free);
        manager.GreenTilePrefab = manager.RedTilePrefab = manager.BlueTilePrefab = blank;
        manager.QuestPlacementsDataHolderSO.QuestPlacements.push_back({blank, 0});
        // Both lists must name the same id and levels. The size is set on the catalogue's entries
        // alone: a house that a test makes with House() for its map keeps the default size.
        for (const int level : {0, 1}) {
            manager.BuildingsDataHolderSO.Buildings.push_back({{"House", BuildHouse}, {}, kHouse, level});
            catalogue.push_back(House({0, 0}, level));
            catalogue.back()->XSize = 2;
            catalogue.back()->YSize = 3;
        }
    }

    static std::shared_ptr<Building> House(Vector2Int position, int level = 0) {
        auto house = std::make_shared<Building>();
        house->BuildingId = kHouse;
        house->BuildingLevel = level;
        house->Position = position;
        house->Paint->RoofSelectedColor = house->Paint->WallsSelectedColor = BuildingsBehaviour::kNoColor;
        return house;
    }

    /// Runs a whole pass.
    void Show(const BuildingsManager::Placements& map) {
        manager.UpdateBuildings(map, catalogue, {});
        while (manager.IsUpdating()) Step();
    }

    // Call it after Show, which lets the manager finish its pass first.
    BuildingsBehaviour& Spawned(size_t index = 0) const {
        return *manager.SpawnedBuildings.at(index).BuildingBehaviour;
    }

    // Initialised before the constructor's body runs, which already fills the manager through it.
    BuildingsManager& manager = *BuildingsManager::Instance();
    BuildingsManager::BuildingList catalogue;
    const ObjectTemplate blank{"Blank", [](SceneObject&) {}};

private:
    /// Material 0 is its roof and 1 its walls.
    static void BuildHouse(SceneObject& object) {
        // Made anew for each object, so painting one house leaves the others as they were.
        const auto material = std::make_shared<Material>();
        material->SetColor("_Base_color", kOwnColour);
        // The walls get a copy of the roof's material: both start in kOwnColour, yet can be
        // coloured apart.
        auto& renderer =
            object.Add<MeshRenderer>(nullptr, std::vector{material, std::make_shared<Material>(*material)});
        auto& house = object.Add<BuildingsBehaviour>();
        house.PartsHolder = object.AddChild("Parts");
        house.UnderConstructionPrefb = {"Scaffold", [](SceneObject&) {}};
        house.RoofMatchers = {{{renderer}, 0}};
        house.WallMatchers = {{{renderer}, 1}};
        auto& selectable = object.Add<Selectable>();
        // Selecting the object thus reaches the behaviour by the Selectable's events.
        selectable.Selected.Add(house, &BuildingsBehaviour::OnSelect);
        selectable.Deselected.Add(house, &BuildingsBehaviour::OnDeselect);
    }
};

}  // namespace tavo::test
