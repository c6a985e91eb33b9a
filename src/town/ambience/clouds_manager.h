#pragma once

#include <optional>
#include <vector>

#include "base/instanced_manager.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/object_template.h"
#include "engine/time/tween.h"

namespace tavo {

/// Fills a box of sky with drifting clouds. They fade out as the camera comes down, and may go on casting shadows.
class CloudsManager : public InstancedManager<CloudsManager> {
public:
    float FallOffHeight = 0;  ///< Clouds show to a camera above this. Taken from the settings, like ShadowsEnabled.
    float TweenDuration = 1;  ///< Seconds of a fade.
    float Speed = 0;          ///< Along world x, in units a second.
    Vector3 MaxScale{1};      ///< A cloud is scaled between these, on each axis by chance.
    Vector3 MinScale{1};
    MaterialPtr TransparentCloudMaterial;  ///< Its "_Alpha" is faded.
    /// The box of sky, in world space. A cloud that drifts out of it along x comes back in at the other side.
    Vector3 SpawnAreaCenter{0};
    Vector3 SpawnArea{0};
    int MaxClouds = 0;
    std::vector<ObjectTemplate> CloudPrefabs;  ///< Each with the children "Solid" and "Transparent".

    std::vector<Ref<SceneObject>> SpawnedClouds;  ///< The next two run parallel to it.
    std::vector<Ref<MeshRenderer>> SolidCloudMeshes;
    std::vector<Ref<SceneObject>> TransparentClouds;
    Ref<Camera> TargetCamera;
    float LastCameraHeight = -1;  ///< -1 has the next frame look again.
    std::optional<bool> Showing;
    Tween TransparencyTween;
    bool CloudsSpawned = false;
    bool ShadowsEnabled = true;

    /// The settings have changed.
    void MustUpdate();

    void OnFirstActive() override;
    void OnFrame() override;

private:
    StepRoutine SpawnClouds();
    void Drift() const;
    void CheckCamera();
    void CheckShadows();
    void Show();
    void Hide();
    void FadeTo(float alpha);
    void FinishFade() const;
    void SetSolidsDrawn(bool drawn) const;
    void SetCopiesActive(bool active) const;
};

}  // namespace tavo
