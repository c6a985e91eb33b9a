#pragma once

#include "core/scene_flow/inter_scene_manager.h"
#include "protocol/messages/message_wrapper.h"

namespace tavo {

class BuildingsBehaviour;
class Camera;

/// The button over a building whose crystals are ready. Its object has a canvas of its own.
class DirovIndicator : public HiddenWithTown {
public:
    float BaseScale = 1;  ///< Divided by the distance from the camera.
    float MinScale = 1;
    float MaxScale = 1;
    Vector3 Correction{0};  ///< From the building to the point that the panel follows.
    Ref<SceneObject> MainPanel;
    Ref<BuildingsBehaviour> AttachedBuilding;
    Ref<Camera> TargetCamera;

    void Init(BuildingsBehaviour& attachedBuilding);
    void OnIndicatorClicked();
    void MovePanel() const;

    void OnAfterFrame() override;

private:
    void OnGatherReply(const KeshServer::MessagePtr& reply);
    void Remove() const;
};

}  // namespace tavo
