#include "town_ui/placement/dirov_indicator.h"

#include "engine/render/components/camera.h"
#include "engine/ui/canvas.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "town/buildings/buildings_behaviour.h"
#include "town_ui/ui_manager.h"

namespace tavo {

void DirovIndicator::Init(BuildingsBehaviour& attachedBuilding) {
    TargetCamera = UiManager::Instance()->TargetCamera;
    AttachedBuilding = attachedBuilding;
}

void DirovIndicator::OnAfterFrame() {
    if (AttachedBuilding) {
        MovePanel();
    } else {
        Remove();
    }
}

void DirovIndicator::MovePanel() const {
    if (!TargetCamera) return;
    const Vector3 point = TargetCamera->WorldToScreenPoint(AttachedBuilding->Object().Position() + Correction);
    // What lies behind the camera would be mirrored onto the screen.
    MainPanel->SetActive(point.z > 0);
    if (point.z <= 0) return;
    const float scale = std::clamp(BaseScale / point.z, MinScale, MaxScale);
    MainPanel->SetPosition({point.x, point.y, 0});
    MainPanel->SetLocalScale({scale, scale, 1});
}

void DirovIndicator::OnIndicatorClicked() {
    if (!AttachedBuilding) return;
    Object().Get<ui::Canvas>()->SetEnabled(false);
    const KeshServer::Building& record = *AttachedBuilding->BuildingData.OriginalBuildingData;
    NetworkManager::Instance()->Send(KeshServer::GatherDirovRequest(record.BuildingId, record.Position),
                                     WeakBind(this, &DirovIndicator::OnGatherReply));
}

void DirovIndicator::OnGatherReply(const KeshServer::MessagePtr& reply) {
    if (reply->IsError()) {
        Object().Get<ui::Canvas>()->SetEnabled(true);
    } else {
        Remove();
    }
}

void DirovIndicator::Remove() const {
    UiManager::Instance()->DirovIndicatorRemoved(AttachedBuilding.Get());
    Object().Destroy();
}

}  // namespace tavo
