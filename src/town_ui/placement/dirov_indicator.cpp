#include "town_ui/placement/dirov_indicator.h"

#include <algorithm>

#include "engine/render/components/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/screen_boxes.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "town/buildings/buildings_behaviour.h"
#include "town_ui/building_info/ui_helper.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/map_room.h"

namespace tavo {
namespace {

/// Whether the open info bubble lies over any of `pin`. The pin then gives way to it whole, as the HUD's buttons give
/// way to panels, so that no edge of it is left to tap beside the bubble.
bool UnderTheBubble(const Rect& pin) {
    const UiManager* manager = UiManager::Existing();
    if (!manager || !manager->MapInfoUI || !manager->MapInfoUI->IsActive()) return false;
    const auto* bubble = manager->MapInfoUI->Find<ui::Rectangle>(UiHelper::kBubblePanel);
    return bubble && ui::Meet(bubble->ScreenRect(), pin);
}

/// Whether any of the HUD's controls, which keep their taps from the town, lies over some of `pin`.
bool UnderTheHud(const Rect& pin) {
    return std::ranges::any_of(HudControls(), [&pin](const Rect& control) { return ui::Meet(control, pin); });
}

}  // namespace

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
    const float scale = point.z > 0 ? std::clamp(BaseScale / point.z, MinScale, MaxScale) : MinScale;
    MainPanel->SetPosition({point.x, point.y, 0});
    MainPanel->SetLocalScale({scale, scale, 1});
    // What lies behind the camera would be mirrored onto the screen.
    const Rect pin = ui::Rectangle::Of(*MainPanel).ScreenRect();
    MainPanel->SetActive(point.z > 0 && TargetCamera->PixelViewport().Intersection(pin) == pin &&
                         !UnderTheBubble(pin) && !UnderTheHud(pin));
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
