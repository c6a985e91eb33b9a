/*
 * Forwards each request to the scene object behind the handle and returns the handle, so calls can
 * be chained until a hide ends the chain. A skill takes an inactive copy from its pool with
 * FirstFree, places and shows it, and hiding makes that copy available again.
 */
#include "arena/battle/skill_engine/effect_object.h"

#include "base/pools.h"
#include "engine/effects/particle_system.h"
#include "engine/time/tween.h"

namespace tavo {

const EffectObject& EffectObject::MoveTo(Vector3 position) const {
    if (object_) object_->SetPosition(position);
    return *this;
}

const EffectObject& EffectObject::Turn(Quaternion rotation) const {
    if (object_) object_->SetRotation(rotation);
    return *this;
}

const EffectObject& EffectObject::AttachTo(SceneObject& point) const {
    if (object_) object_->SetParent(&point);
    // Its last bearer may have fallen with it.
    return MoveTo(point.Position()).Turn(kNoRotation);
}

const EffectObject& EffectObject::Detach() const {
    // Only an object that has a parent is touched, so detaching twice changes nothing.
    if (object_ && object_->Parent()) object_->SetParent(nullptr);
    return *this;
}

const EffectObject& EffectObject::Show() const {
    if (!object_) return *this;
    object_->SetActive(true);
    PlayParticles(*object_);
    return *this;
}

const EffectObject& EffectObject::Stop() const {
    if (object_) StopParticles(*object_);
    return *this;
}

void EffectObject::Hide() const {
    if (object_) object_->SetActive(false);
    Detach();
}

void EffectObject::HideAfter(float seconds) const {
    // The callback holds its own copy of the handle, so the caller's handle may be a temporary.
    if (object_) Tween::DelayedCall(seconds, [effect = *this] { effect.Hide(); }).BindTo(object_);
}

EffectObject FirstFree(const EffectPool& pool) {
    return EffectObject(KeshServer::Utilities::GetFirstAvailable(pool));
}

}  // namespace tavo
