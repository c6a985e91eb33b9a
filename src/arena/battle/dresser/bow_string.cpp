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
    if (const auto* archer = Object().GetInParents<Animator>())
        hold_ = KeshServer::Utilities::GetChildByName(archer->Object(), "HoldR");
}

void BowString::OnAfterFrame() {
    if (!nock_) return;
    const bool isHeld = hold_ && hold_->LocalScale().x > kFirmHold;
    nock_->SetLocalPosition(isHeld ? hold_->LocalPosition() : rest_);
    arrow_->SetLocalScale(Vector3(isHeld ? 1 : 0));
}

}  // namespace tavo
