/*
 * Turns the object in proportion to the time passed, skipping frames while the camera found at
 * first activation is too far away.
 */
#include "town/buildings/turning_part.h"

#include "engine/time/clock.h"

namespace tavo {
namespace {

constexpr float kTurnsWithin = 80;

}  // namespace

void TurningPart::OnFirstActive() {
    camera_ = Camera::Main();
}

void TurningPart::OnFrame() {
    if (camera_ && glm::distance(camera_->Object().Position(), Object().Position()) > kTurnsWithin) return;
    // Normalising keeps rounding errors from piling up in the rotation.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * FromEuler(speed_ * Clock::Delta())));
}

}  // namespace tavo
