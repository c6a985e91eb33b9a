/*
 * Assembles the battle in the given scene: a walkable disc and the battle driver first, then a
 * camera tied to that driver, the scenery and the evening light. The driver comes first because
 * the camera and the development aids both take a reference to it. The same reference goes back to
 * the caller, while the object it belongs to is added to the scene.
 */
#include "scenes/arena/battle/battle_scene.h"

#include <array>

#include "arena/battle/display/battle_camera.h"
#include "arena/battle/flow/battle_manager.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/platform/environment.h"
#include "engine/render/components/atmosphere.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/scene/scene.h"
#include "scenes/arena/arena_set.h"
#include "scenes/arena/battle/battle_aids.h"
#include "scenes/arena/fighter_template.h"

namespace tavo {
namespace {

constexpr float kRingRadius = 11;
/// Of team A, which stands on the left; team B's are opposite.
constexpr std::array kSpawnPlaces{Vector3(-4.6f, 0, 0), Vector3(-4.8f, 0, 2.8f), Vector3(-4.4f, 0, -2.8f)};

// Both teams share one list of places, because the points are children of a side object that turns
// them about the ring's centre. With a yaw of 180, (-4.8, 0, 2.8) lands at (4.8, 0, -2.8) and the
// local look to the right becomes a look to the left, so the teams face each other.
BattleManager::SpawnPoints AddSpawnPoints(Scene& scene, std::string name, float yaw) {
    SceneObject& side = scene.AddObject(std::move(name));
    side.SetLocalEulerAngles({0, yaw, 0});
    BattleManager::SpawnPoints points;
    for (const Vector3 place : kSpawnPlaces) {
        points.emplace_back(side.AddChild("SpawnPoint"))->SetLocal(place, LookRotation(kRight), Vector3(1));
    }
    return points;
}

BattleManager& AddDriver(Scene& scene) {
    NavigationGeometry floor;
    floor.AddDisc(Vector3(0), kRingRadius);
    scene.AddObject("Floor").Add<NavigationSurface>().Build(std::move(floor));

    auto& battle = scene.AddObject("Battle").Add<BattleManager>();
    battle.BaseCharModels = {FighterTemplate(true), FighterTemplate(false)};
    battle.TeamAPositions = AddSpawnPoints(scene, "TeamA", 0);
    battle.TeamBPositions = AddSpawnPoints(scene, "TeamB", 180);
    return battle;
}

void AddBattleCamera(Scene& scene, BattleManager& battle) {
    SceneObject& object = scene.AddObject("Camera");
    object.SetEulerAngles({31, 0, 0});
    // Backs off 24 units along the line of sight from a point one unit above the ring's centre, so
    // the rotation must be set before Forward is read. A pitch of 31 gives a height of about 1 +
    // 24 * 0.515 = 13.4.
    object.SetPosition(kUp - 24.0f * object.Forward());
    auto& camera = object.Add<Camera>();
    camera.IsMain = true;
    camera.FieldOfView = 38;
    object.Add<BattleCamera>().Battle = battle;
}

void AddDusk(Scene& scene) {
    SceneObject& sun = scene.AddObject("Sun");
    sun.SetEulerAngles({42, 48, 0});
    auto& light = sun.Add<Light>();
    light.Tint = Color::Hex(0xFFC48C);
    light.Intensity = 0.8f;
    light.ShadowStrength = 1;

    sun.Add<Atmosphere>().Air = {.SkyLight = Color::Hex(0x8C8FC8),
        .GroundLight = Color::Hex(0xA07860),
        .Zenith = Color::Hex(0x2A2A5E),
        .Haze = Color::Hex(0x7A5468),
        .HazeStart = 26,
        .HazeEnd = 90,
        .LampsLit = 1};
}

}  // namespace

BattleManager& BuildBattleScene(Scene& scene) {
    BattleManager& battle = AddDriver(scene);
    AddBattleCamera(scene, battle);
    AddArenaSet(scene, "arena/ring");
    AddDusk(scene);
    if (IsDevelopmentBuild()) AddBattleAids(battle);
    return battle;
}

}  // namespace tavo
