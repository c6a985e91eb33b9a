/*
 * Turns the hamlet into a set for camera work by putting its camera on a movable rig and giving it
 * a waypoint tour and a timeline of growing trees. The hamlet has to be built first, because its
 * camera is looked up by name, and the tour must exist before the cinematic camera that lists it.
 * The objects of the timeline go to that same camera entry, so one component holds both the path
 * and the animation that belong together.
 */
#include "scenes/dev/cinema_scene.h"

#include "engine/models/model.h"
#include "engine/scene/scene.h"
#include "scenes/dev/hamlet_scene.h"
#include "scenes/dev/key_action.h"
#include "town/camera/camera_movement.h"
#include "town/cinematics/cinematic_camera.h"
#include "town/cinematics/timeline_player.h"

namespace tavo {
namespace {

/// Trees that spring up around the well, one after another.
std::vector<Ref<SceneObject>> AddGrowingOrchard(Scene& scene) {
    // Six trees stand 60 degrees apart, and each starts half a second after the one before. The
    // last starts at 2.5 s and is done at 3.4 s.
    constexpr int kTrees = 6;
    constexpr float kSecondsApart = 0.5f;
    SceneObject& orchard = scene.AddObject("Orchard");
    auto& director = orchard.Add<TimelineDirector>();
    auto& player = orchard.Add<TimelinePlayer>();
    player.DelayBetweenPlays = 6;
    player.TimeOnAwake = 0;

    std::vector<Ref<SceneObject>> trees;
    for (int i = 0; i < kTrees; ++i) {
        SceneObject& tree = LoadModel("trees/apple").Instantiate(&orchard);
        const Vector3 place = FromEuler({0, 360.0f * static_cast<float>(i) / kTrees, 0}) * kForward * 2.4f;
        const float start = kSecondsApart * static_cast<float>(i);
        tree.SetLocal(place, kNoRotation, Vector3(0.2f));
        // Each tree overshoots: it goes from 0.2 to 0.95 in 0.6 s, then settles at 0.8 within
        // another 0.3 s. As that is longer than the gap between starts, neighbours overlap. The
        // place is the same in all three keys, so a tree turns and grows but doesn't wander.
        director.Tracks.push_back(
            {tree, {{start, place, {0, -90, 0}, Vector3(0.2f)}, {start + 0.6f, place, {0, 10, 0}, Vector3(0.95f)},
                       {start + 0.9f, place, {0, 0, 0}, Vector3(0.8f)}}});
        trees.emplace_back(tree);
    }
    // The first tree is left out of this list, while the returned list holds all six.
    player.GOToDisable.assign(trees.begin() + 1, trees.end());
    return trees;
}

/// Down to the green, around it and back to where the camera stands.
CameraPath& AddTour(Scene& scene, SceneObject& camera) {
    auto& tour = scene.AddObject("Tour").Add<CameraPath>();
    tour.Target = camera;
    // Read once, when the tour is made. Being both first and last waypoint, it closes the loop; a
    // camera moved later doesn't change it.
    const CameraPath::Waypoint home{camera.Position(), kUp, 3};
    tour.Waypoints = {
        home, {{-3, 4, 9}, kUp, 3}, {{-7, 7, -2}, kUp, 3}, {{4, 8, -6}, kUp, 3}, {{9, 7, 5}, kUp, 3}, home};
    return tour;
}

}  // namespace

void BuildCinemaScene(Scene& scene) {
    BuildHamlet(scene);
    SceneObject& camera = *scene.Find("Camera");
    SceneObject& rig = scene.AddObject("Camera Rig");
    // The rig takes over the camera's yaw but no pitch, so its own axes stay level.
    rig.SetEulerAngles({0, camera.EulerAngles().y, 0});
    camera.SetParent(&rig);
    auto& movement = rig.Add<CameraMovement>();
    movement.ScreenDepth.Mode = ScreenDepth::Conversion::HeightPlane;
    movement.MinAngle = camera.EulerAngles().x;

    CameraPath& tour = AddTour(scene, camera);
    auto& cinematic = rig.Add<CinematicCamera>();
    cinematic.CamPaths = {{.Path = tour, .TimePos = 1, .AnimGO = AddGrowingOrchard(scene)}};
    // Both are held as Refs and tested before use, so the key does nothing once either is gone, or
    // while the cinematic camera hasn't started.
    rig.Add<KeyAction>('p', [mode = Ref(cinematic), path = Ref(tour)] {
        if (mode && mode->Started && path) path->Play();
    });
}

}  // namespace tavo
