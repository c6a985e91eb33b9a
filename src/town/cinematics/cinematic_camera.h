#pragma once

#include <map>
#include <vector>

#include "engine/cinema/camera_path.h"
#include "engine/render/components/camera.h"

namespace tavo {

/// A development aid on the camera rig. The key c takes the camera from the player's control, for the best picture,
/// and gives it back; meanwhile r puts the objects that move with the paths back to their start.
class CinematicCamera : public Component {
public:
    struct PathHolder {
        Ref<CameraPath> Path;
        float TimePos = -1;  ///< The path's progress at which its cue is logged; none unless above 0.
        std::vector<Ref<SceneObject>> AnimGO;
        bool Started = false;
    };

    bool Started = false;
    Ref<Camera> TargetCamera;
    float FarPlane = 75;
    std::vector<PathHolder> CamPaths;

    void OnFirstActive() override;
    void OnFrame() override;

private:
    void Toggle();
    void ResetObjects();
    void CheckPaths();
    StepRoutine WaitForCue(size_t index);

    /// The keys only tell objects apart: they are reached through AnimGO.
    std::map<const SceneObject*, Vector3> InitPosGO;
    std::map<const SceneObject*, Vector3> InitRotGO;
    std::map<const SceneObject*, Vector3> InitScaleGO;
};

}  // namespace tavo
