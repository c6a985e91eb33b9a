/*
 * Keys polled in each frame switch a mode on and off, and only while it is on are resets and path
 * cues handled. The start positions, turns and scales of the listed objects are recorded once,
 * when first active, and ResetObjects writes them back. A path that begins to play starts a
 * routine that waits for its cue.
 */
#include "town/cinematics/cinematic_camera.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "town/camera/camera_movement.h"

namespace tavo {
namespace {

constexpr int kCinematicSamples = 8;

}  // namespace

void CinematicCamera::OnFirstActive() {
    TargetCamera = Camera::Main();
    for (const PathHolder& holder : CamPaths) {
        for (const Ref<SceneObject>& object : holder.AnimGO) {
            if (!object) continue;
            InitPosGO[object.Get()] = object->Position();
            InitRotGO[object.Get()] = object->EulerAngles();
            InitScaleGO[object.Get()] = object->LocalScale();
        }
    }
}

void CinematicCamera::OnFrame() {
    // This comes before the test of Started, so that c works in both states.
    if (Input::KeyWentDown(Key{'c'})) Toggle();
    if (!Started) return;
    if (Input::KeyWentDown(Key{'r'})) ResetObjects();
    CheckPaths();
}

void CinematicCamera::Toggle() {
    Started = !Started;
    if (auto* control = Object().Get<CameraMovement>()) control->SetEnabled(!Started);
    // Far plane and quality are set on the way in only; the way out returns just the control.
    if (!Started) return;
    if (TargetCamera) TargetCamera->Far = FarPlane;
    Rendering::SetQuality(
        {.Samples = kCinematicSamples, .Shadows = {.MapSide = kVeryHighShadowMapSide, .StableFit = true}});
}

void CinematicCamera::ResetObjects() {
    TargetCamera = Camera::Main();
    for (const PathHolder& holder : CamPaths) {
        for (const Ref<SceneObject>& object : holder.AnimGO) {
            // A reference that was null at the recording has no entry, and without this test
            // operator[] would add a zero one.
            if (!InitPosGO.contains(object.Get())) continue;
            object->SetPosition(InitPosGO[object.Get()]);
            object->SetEulerAngles(InitRotGO[object.Get()]);
            object->SetLocalScale(InitScaleGO[object.Get()]);
        }
    }
}

void CinematicCamera::CheckPaths() {
    for (size_t index = 0; index < CamPaths.size(); ++index) {
        PathHolder& holder = CamPaths[index];
        const bool playing = holder.Path && holder.Path->IsPlaying();
        // holder.Started still holds the state of the frame before, so only the step from still to
        // playing starts a wait, not each frame of play.
        if (playing && !holder.Started && holder.TimePos > 0) StartRoutine(WaitForCue(index));
        holder.Started = playing;
    }
}

StepRoutine CinematicCamera::WaitForCue(size_t index) {
    // Path and cue are copied, so a later change of CamPaths does not disturb a wait that has
    // begun.
    const Ref<CameraPath> path = CamPaths[index].Path;
    const float cue = CamPaths[index].TimePos;
    while (path && path->Progress() < cue) co_await NextFrame();
    if (path) Log::Info("PlayAnimation {}", index);
}

}  // namespace tavo
