/*
 * Passes the bundle's path on to the engine's baked animations and returns their loading routine.
 */
#include "core/animation/instanced_animator_manager.h"

#include "engine/animation/baked/baked_animations.h"

namespace tavo {

StepRoutine InstancedAnimatorManager::LoadAnimationBundle(std::filesystem::path path) {
    return BakedAnimations::LoadBundle(std::move(path));
}

}  // namespace tavo
