#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/time/step_routine.h"

namespace tavo {

class Model;
struct AnimationSet;
struct AnimationState;

/// A looping clip as the matrices of a rig's bones, for the vertex shader: a row for each frame.
struct BakedAnimation {
    TexturePtr Poses;
    float Seconds = 1;

    /// `rig` has bones and a mesh. The result suits every model with the same bones.
    static BakedAnimation Bake(const Model& rig, const AnimationSet& set, const AnimationState& state, int frames);
};

/// The animations that InstancedAnimators play. Reached through EngineState.
class BakedAnimations {
public:
    /// Bakes what the file lists, one animation in a frame. A bad file is logged.
    static StepRoutine LoadBundle(std::filesystem::path path);

    /// None until its bundle is loaded.
    const BakedAnimation* Find(std::string_view name) const;

private:
    std::map<std::string, BakedAnimation, std::less<>> animations_;
};

}  // namespace tavo
