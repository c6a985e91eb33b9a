#pragma once

#include <string>

#include "engine/animation/baked/baked_animations.h"
#include "engine/render/components/mesh_renderer.h"

namespace tavo {

/// Loops a baked animation on a plain MeshRenderer whose mesh has a skin. It needs no bone objects, and a whole crowd
/// of one mesh is one draw call. Disabled it holds its frame; until the animation is loaded the mesh is at rest.
class InstancedAnimator : public Component {
public:
    Ref<MeshRenderer> Target;  ///< Its shared materials are given the animation's texture.
    std::string Animation;
    float PlaySpeed = 1;
    float Phase = 0;  ///< How far through the loop it is, 0..1.

    void OnEnable() override { FindAnimation(); }
    void OnFrame() override;

private:
    bool FindAnimation();

    const BakedAnimation* baked_ = nullptr;
};

}  // namespace tavo
