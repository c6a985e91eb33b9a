#include "scenes/arena/lobby/lobby_scene.h"

#include <algorithm>

#include "arena/hub/lobby/arena_manager.h"
#include "engine/render/components/atmosphere.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/scene/scene.h"
#include "scenes/arena/arena_set.h"
#include "scenes/arena/fighter_template.h"
#include "scenes/arena/lobby/lobby_panels.h"
#include "scenes/arena/lobby/off_centre_lens.h"

namespace tavo {
namespace {

SceneObject& AddPose(Scene& scene, std::string name, Vector3 position, Vector3 target) {
    SceneObject& pose = scene.AddObject(std::move(name));
    pose.SetPosition(position);
    pose.LookAt(target);
    return pose;
}

void AddLobbyCamera(Scene& scene, ArenaUI& screen) {
    const Vector3 mainPlace{0, 1.5f, -5.2f};
    const Vector3 mainTarget{0, 1, 0};
    screen.CameraPositions = {
        AddPose(scene, "MainView", mainPlace, mainTarget), AddPose(scene, "CloseUp", {0, 1.7f, -2.7f}, {0, 1.55f, 0})};
    screen.ArenaCamera = AddPose(scene, "Camera", mainPlace, mainTarget);

    SceneObject& lens = screen.ArenaCamera->AddChild("Lens");
    lens.Add<Camera>().IsMain = true;
    auto& aim = lens.Add<OffCentreLens>();
    aim.Lobby = screen.ArenaMan;
    aim.Layout = screen.Object().Get<ArenaLayoutMapper>();
}

Light& AddLamp(Scene& scene, std::string name, Vector3 angles, Color tint, float intensity) {
    SceneObject& object = scene.AddObject(std::move(name));
    object.SetEulerAngles(angles);
    auto& light = object.Add<Light>();
    light.Tint = tint;
    light.Intensity = intensity;
    return light;
}

/// A warm pool around the dais and a cool light from behind lift the hero out of the dim hall.
void AddPortraitLight(Scene& scene) {
    AddLamp(scene, "Key", {30, 32, 0}, Color::Hex(0xFFD9A8), 0.6f).ShadowStrength = 1;
    AddLamp(scene, "Rim", {12, -128, 0}, Color::Hex(0x8FB4FF), 0.9f);
    Light& pool = AddLamp(scene, "Pool", Vector3(0), Color::Hex(0xFFEBD0), 1.5f);
    pool.Kind = LightKind::Point;
    pool.Range = 5;
    pool.Object().SetPosition({-0.7f, 2, -1.9f});
    scene.AddObject("Air").Add<Atmosphere>().Air = {.SkyLight = Color::Hex(0x7A769F),
        .GroundLight = Color::Hex(0x8C6850),
        .Zenith = Color::Hex(0x1C1A3E),
        .Haze = Color::Hex(0x2C1E30),
        .HazeStart = 5.5f,
        .HazeEnd = 20,
        .LampsLit = 1,
        .ShadowDistance = 12};
}

}  // namespace

void BuildLobbyScene(Scene& scene) {
    auto& manager = scene.AddObject("ArenaManager").Add<ArenaManager>();
    manager.BaseCharPrefab = {LobbyHeroTemplate(true), LobbyHeroTemplate(false)};
    manager.SpawnerObj = scene.AddObject("Spawner");
    manager.SpawnerObj->SetEulerAngles({0, 168, 0});

    SceneObject& canvas = scene.AddObject("Lobby");
    auto& screen = canvas.Add<ArenaUI>();
    screen.ArenaMan = manager;
    manager.ArenaUIMan = screen;
    LobbyScreen(screen, canvas.Add<ArenaLayoutMapper>()).ApplyTo(canvas);

    AddLobbyCamera(scene, screen);
    AddArenaSet(scene, "arena/lobby");
    AddPortraitLight(scene);
}

}  // namespace tavo
