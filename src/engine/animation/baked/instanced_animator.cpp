/*
 * Advances a phase through a baked loop each frame and hands it to the renderer, once the
 * animation has been found by name.
 */
#include "engine/animation/baked/instanced_animator.h"

#include "engine/time/clock.h"

namespace tavo {

void InstancedAnimator::OnFrame() {
    if (!FindAnimation()) return;
    // Wraps in both directions: 0.9 plus 0.2 gives 0.1, and a negative PlaySpeed runs the loop
    // backwards.
    Phase = glm::fract(Phase + Clock::Delta() * PlaySpeed / baked_->Seconds);
    Target->SetCustom({Phase, 0, 0, 0});
}

bool InstancedAnimator::FindAnimation() {
    if (!Target) return false;
    if (baked_) return true;
    baked_ = EngineState<BakedAnimations>().Find(Animation);
    if (!baked_) return false;
    for (const MaterialPtr& material : Target->SharedMaterials()) {
        material->SetKeyword("BAKED_POSE", true);
        material->SetTexture("_BakedPoses", baked_->Poses);
    }
    return true;
}

}  // namespace tavo
