/*
 * Sets up the town's daylight, camera rig, island and buildings, and lastly the selection of
 * objects by tapping. The camera already exists when this runs and is moved below the rig, so that
 * turning or shifting the rig carries it along. The catalogues are loaded here and given to
 * BuildingsManager, which is also made known to the hub and to the settings.
 */
#include "scenes/town/town_world.h"

#include "core/grid/cell_grid.h"
#include "engine/input/tap_selector.h"
#include "engine/render/components/atmosphere.h"
#include "engine/render/components/light.h"
#include "scenes/town/island.h"
#include "scenes/town/object_catalogues.h"
#include "town/buildings/buildings_manager.h"
#include "town/camera/camera_movement.h"
#include "town/decoration/decoration.h"

namespace tavo {
namespace {

constexpr Vector3 kVillageSquare{KeshServer::kMapCentre + 1, 1.6f, KeshServer::kMapCentre + 1};
// Measured from the world's zero, not from the square, whose own height is taken off when the
// camera is placed.
constexpr float kStartHeight = 22;

void AddDaylight(const TownScene& town) {
    const Lighting day = Lighting::Daylight(kTownYaw);
    SceneObject& daylight = town.World.AddChild("Daylight");
    daylight.Add<Atmosphere>().Air = day.Air;

    auto& sun = daylight.AddChild("MainLight").Add<Light>();
    sun.Object().SetRotation(LookRotation(day.Sun.Direction));
    sun.ShadowStrength = day.ShadowStrength;

    auto& back = daylight.AddChild("BackLight").Add<Light>();
    // Turned 110 degrees from the town's heading, to 142, and at a tenth of full intensity it only
    // lifts the sides that the sun leaves dark.
    back.Object().SetEulerAngles({20, kTownYaw + 110, 0});
    back.Intensity = 0.1f;
}

void AddCameraRig(const TownScene& town) {
    SceneObject& rig = town.World.AddChild("Camera Rig");
    rig.SetLocal(kVillageSquare, FromEuler({0, kTownYaw, 0}), Vector3(1));
    auto& movement = rig.Add<CameraMovement>();
    movement.ScreenDepth.Mode = ScreenDepth::Conversion::HeightPlane;
    movement.MinZoom = 8;
    movement.TiltDistance = 22;
    movement.MinAngle = 36;
    movement.MaxAngle = 47;
    movement.ZoomSensitivity = 32;
    movement.MouseZoomSensitivity = 3;
    movement.CameraMinPlaneDistance = 70;

    const Quaternion pitch = FromEuler({movement.MinAngle, 0, 0});
    const Vector3 ahead = pitch * kForward;
    SceneObject& camera = town.MainCamera.Object();
    camera.SetParent(&rig);
    // Moves the camera back along its line of sight until it is at the start height, so the square
    // stays in the middle of the view. The rig stands at 1.6, so the local height must be 22 - 1.6
    // = 20.4; at a pitch of 36 degrees, whose sine is about 0.588, that is some 34.7 units back.
    // The pitch must not be 0, or this divides by zero.
    camera.SetLocal(ahead * (kStartHeight - kVillageSquare.y) / ahead.y, pitch, Vector3(1));
    town.MainCamera.FieldOfView = 42;
    town.MainCamera.Near = 0.8f;
}

void AddBuildings(const TownScene& town) {
    auto& buildings = town.Manager<BuildingsManager>();
    buildings.BuildingsDataHolderSO = LoadBuildingCatalogue();
    buildings.TreesDataHolderSO = LoadTreeCatalogue();
    buildings.QuestPlacementsDataHolderSO = LoadQuestObjectCatalogue();
    buildings.RoofPropDataSO = LoadPaints();
    buildings.GreenTilePrefab = TileTemplate(Color::Hex(0x2CD046));
    buildings.RedTilePrefab = TileTemplate(Color::Hex(0xE8362E));
    buildings.BlueTilePrefab = TileTemplate(Color::Hex(0x3C9CF0));
    town.Hub.Buildings = buildings;
    // Holds a Ref and tests it at each call, so a call made after the manager is gone yields an
    // empty routine.
    town.Manager<SettingsManager>().RegrowTrees = [manager = Ref(buildings)] {
        return manager ? manager->UpdateTrees() : StepRoutine();
    };

    // The manager goes on following the map while the arena hides what it has spawned.
    for (const char* holder : {"BuildingsHolder", "PropsHolder"}) {
        town.Manager<InterSceneManager>().MapObjects.emplace_back(town.Managers.AddChild(holder));
    }
}

}  // namespace

void AddTownWorld(const TownScene& town) {
    AddDaylight(town);
    AddCameraRig(town);
    AddIsland(town);
    AddBuildings(town);
    // The mask is inverted: taps consider every layer except the groundwork.
    town.World.Add<TapSelector>().Layers = ~MaskOf(kGroundworkLayer);
}

}  // namespace tavo
