/*
 * Spawns the clouds once, then moves them each frame and compares the camera's height with the
 * fall-off height. Each cloud has a solid mesh and a transparent copy: the copies are active only
 * during a fade, and the solids stand in for them once a fade-in ends. All copies fade through one
 * shared material, so the whole sky changes together. CheckCamera does nothing until SpawnClouds
 * has finished.
 */
#include "town/ambience/clouds_manager.h"

#include "core/settings/settings_manager.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

constexpr std::string_view kCloudAlpha = "_Alpha";

Vector3 RandomBetween(Vector3 min, Vector3 max) {
    Random& random = Random::Shared();
    return {random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

}  // namespace

void CloudsManager::MustUpdate() {
    // CheckCamera skips a height that it has already seen, so a camera at rest would otherwise
    // never pick up a new fall-off height.
    LastCameraHeight = -1;
    CheckShadows();
}

void CloudsManager::OnFirstActive() {
    TargetCamera = Camera::Main();
    StartRoutine(SpawnClouds());
}

void CloudsManager::OnFrame() {
    Drift();
    CheckCamera();
}

StepRoutine CloudsManager::SpawnClouds() {
    co_await NextFrame();
    for (int i = 0; i < MaxClouds && !CloudPrefabs.empty(); ++i) {
        const ObjectTemplate& prefab = Random::Shared().Pick(CloudPrefabs);
        const Vector3 place = RandomBetween(SpawnAreaCenter - SpawnArea / 2.0f, SpawnAreaCenter + SpawnArea / 2.0f);
        SceneObject& cloud = prefab.Instantiate(place, kNoRotation, &Object());
        cloud.SetLocalScale(RandomBetween(MinScale, MaxScale));
        // These three lists grow together, one entry each per cloud, which keeps their indexes in
        // step.
        SpawnedClouds.emplace_back(cloud);
        SolidCloudMeshes.emplace_back(cloud.Find<MeshRenderer>("Solid"));
        TransparentClouds.emplace_back(cloud.Find("Transparent"));
    }
    CloudsSpawned = true;
}

void CloudsManager::Drift() const {
    const float west = SpawnAreaCenter.x - SpawnArea.x / 2;
    const float east = SpawnAreaCenter.x + SpawnArea.x / 2;
    for (const Ref<SceneObject>& cloud : SpawnedClouds) {
        Vector3 place = cloud->Position() + kRight * (Speed * Clock::Delta());
        // With the centre at 0 and a width of 100, a cloud that reaches 50.3 goes back to -50. The
        // second branch serves a negative Speed.
        if (place.x > east) {
            place.x = west;
        } else if (place.x < west) {
            place.x = east;
        }
        cloud->SetPosition(place);
    }
}

void CloudsManager::CheckCamera() {
    if (!CloudsSpawned || !TargetCamera) return;
    const float height = TargetCamera->Object().Position().y;
    if (std::exchange(LastCameraHeight, height) == height) return;
    const SettingsManager& settings = *SettingsManager::Instance();
    FallOffHeight = static_cast<float>(settings.CloudsDistance);
    ShadowsEnabled = settings.CloudsShadows;
    if (height > FallOffHeight) {
        Show();
    } else {
        Hide();
    }
}

void CloudsManager::CheckShadows() {
    ShadowsEnabled = SettingsManager::Instance()->CloudsShadows;
    if (Showing) SetSolidsDrawn(*Showing);
}

void CloudsManager::Show() {
    // Showing is empty before the first check, which equals neither true nor false, so the first
    // Show or Hide goes through.
    if (std::exchange(Showing, true) == true) return;
    FadeTo(1);
}

void CloudsManager::Hide() {
    if (std::exchange(Showing, false) == false) return;
    // The solids vanish at once and the copies take their place at full alpha, so the fade starts
    // from the same sky.
    SetSolidsDrawn(false);
    TransparentCloudMaterial->SetFloat(kCloudAlpha, 1);
    FadeTo(0);
}

void CloudsManager::FadeTo(float alpha) {
    // A running fade would go on writing the same alpha as the new one. Show starts from the alpha
    // reached so far, so clouds at 0.4 rise from there.
    TransparencyTween.Kill();
    SetCopiesActive(true);
    const auto apply = [material = TransparentCloudMaterial](float value) { material->SetFloat(kCloudAlpha, value); };
    TransparencyTween = Tween::Value(TransparentCloudMaterial->GetFloat(kCloudAlpha), alpha, TweenDuration, apply)
                            .OnComplete(WeakBind(this, &CloudsManager::FinishFade));
}

void CloudsManager::FinishFade() const {
    // After a fade-out the solids stay undrawn, and only the copies are put away.
    if (Showing == true) SetSolidsDrawn(true);
    SetCopiesActive(false);
}

void CloudsManager::SetSolidsDrawn(bool drawn) const {
    const ShadowCasting casting = drawn ? ShadowCasting::On : ShadowCasting::ShadowsOnly;
    for (const Ref<MeshRenderer>& solid : SolidCloudMeshes) {
        // An undrawn solid must still be rendered if it casts shadows, so it is forced off only
        // when shadows are off too.
        solid->ForceRenderingOff = !drawn && !ShadowsEnabled;
        solid->SetShadows(ShadowsEnabled ? casting : ShadowCasting::Off);
    }
}

void CloudsManager::SetCopiesActive(bool active) const {
    for (const Ref<SceneObject>& copy : TransparentClouds) copy->SetActive(active);
}

}  // namespace tavo
