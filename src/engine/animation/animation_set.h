#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace tavo {

class DataNode;

/// What an animator can be told to play: a clip, how fast, and what follows it.
struct AnimationState {
    std::string Name;
    AnimationClip Clip;
    float Speed = 1;
    std::string Next;          ///< The state that follows a clip that does not loop; when empty its last key is held.
    float FadeSeconds = 0.2f;  ///< Of the cross-fade to Next.
};

/// Named states for one rig, shared by the animators that play them. docs/animation.md describes the files.
struct AnimationSet {
    std::vector<std::string> Bones;  ///< The names of the scene objects that the clips move.
    std::vector<AnimationState> States;
    std::string Start;  ///< The state that an animator begins in; none when empty.

    /// The set in assets/animations/`name`.json, read once for each engine. Throws AssetError.
    static std::shared_ptr<const AnimationSet> Load(std::string_view name);
    static std::shared_ptr<const AnimationSet> Read(const DataNode& file);

    const AnimationState* Find(std::string_view state) const;
};

}  // namespace tavo
