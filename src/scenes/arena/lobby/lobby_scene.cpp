#include "scenes/arena/lobby/lobby_scene.h"

#include <algorithm>
#include <cmath>

#include "arena/hub/lobby/arena_manager.h"
#include "engine/render/components/atmosphere.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "scenes/arena/arena_set.h"
#include "scenes/arena/fighter_template.h"
#include "scenes/arena/lobby/lobby_panels.h"

namespace tavo {
namespace {

constexpr float kLobbyFieldOfView = 34;
constexpr float kLobbyUsualAspect = 16.0f / 9;

/// Turns its camera aside and, on a narrow screen, widens its view, so that what the mount above it aims at stands
/// clear of the panels on a screen of any shape.
class OffCentreLens final : public Component {
public:
    void OnAfterFrame() override {
        constexpr float kFollowRate = 12;
        Camera& camera = *Object().Get<Camera>();
        const Vector2 view = glm::max(camera.PixelViewport().Size(), 1.0f);
        const float wanted =
            WidePanel->Object().IsActive() ? WidePanel->ScreenRect().Min.x / view.x / 2 : kLobbyHeroAcross;
        across_ = glm::mix(wanted, across_, std::exp(-kFollowRate * Clock::RealDelta()));

        const float aspect = view.x / view.y;
        const float halfWidth = std::tan(glm::radians(kLobbyFieldOfView / 2)) * std::max(aspect, kLobbyUsualAspect);
        camera.FieldOfView = 2 * glm::degrees(std::atan(halfWidth / aspect));
        const float yaw = glm::degrees(std::atan((1 - 2 * across_) * halfWidth));
        Object().SetRotation(FromEuler({0, yaw, 0}) * Object().Parent()->Rotation());
    }

    Ref<ui::Rectangle> WidePanel;  ///< While it is shown, the hero stands in the middle of what it leaves.

private:
    float across_ = kLobbyHeroAcross;
};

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
    lens.Add<OffCentreLens>().WidePanel = screen.Object().Find<ui::Rectangle>("ChangeGear/Holder");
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
