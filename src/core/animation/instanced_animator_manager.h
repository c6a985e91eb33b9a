#pragma once

#include <filesystem>

#include "base/singleton.h"
#include "engine/time/step_routine.h"

namespace tavo {

/// The manager of the InstancedAnimators that the townsfolk walk with. It loads their baked animation bundle, which
/// the engine then keeps for every InstancedAnimator to take its poses from.
class InstancedAnimatorManager : public Singleton<InstancedAnimatorManager> {
public:
    /// Bakes what the bundle file lists, one animation in a frame; the caller runs it as its own routine. Entries that
    /// are already baked are kept.
    StepRoutine LoadAnimationBundle(std::filesystem::path path);
};

}  // namespace tavo
