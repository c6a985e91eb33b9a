#include "arena/battle/dresser/bow_string.h"

#include "base/scene_helpers.h"
#include "engine/animation/animator.h"

namespace tavo {
namespace {

constexpr float kFirmHold = 0.8f;

}  // namespace

void BowString::OnFirstActive() {
    nock_ = Object().Find("Nock");
    arrow_ = nock_->Find("Arrow");
    rest_ = nock_->LocalPosition();
    const auto* archer = Object().GetInParents<Animator>();
    if (!archer) return;
    hold_ = KeshServer::Utilities::GetChildByName(archer->Object(), "HoldR");
    // Made-up outfits put a bow into the right hand, which the clips need for the string.
    Object().SetParent(KeshServer::Utilities::GetChildByName(archer->Object(), "WeaponAddL"), Keep::LocalPlacement);
}

void BowString::OnAfterFrame() {
    if (!nock_) return;
    const bool isHeld = hold_ && hold_->LocalScale().x > kFirmHold;
    nock_->SetLocalPosition(isHeld ? hold_->LocalPosition() : rest_);
    arrow_->SetLocalScale(Vector3(isHeld ? 1 : 0));
}

}  // namespace tavo
