#pragma once

#include "core/animation/instanced_animator_manager.h"
#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace tavo {

/// Loads the townsfolk's baked animations in a scene that has no hub to do so.
class Rotator : public Component {
public:
    void OnFirstActive() override {
        StartRoutine(InstancedAnimatorManager::Instance()->LoadAnimationBundle(AssetPath("animationtexture")));
    }
};

}  // namespace tavo
