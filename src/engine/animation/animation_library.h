#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/json/data_node.h"

namespace tavo {

/// The poses, clips and states of a set's file and of the files it extends. Names are resolved only when a clip is
/// built, so an inherited clip uses the poses that the extending file replaces.
class AnimationLibrary {
public:
    using Entries = std::map<std::string, DataNode, std::less<>>;

    explicit AnimationLibrary(const DataNode& file) { Add(file, 0); }

    static DataNode LoadFile(std::string_view name);

    const Entries& States() const { return states_; }
    const std::optional<DataNode>& Start() const { return start_; }

    /// The clip that `name` asks for. Its keys are as long as Bones() was when each was built.
    AnimationClip BuildClip(const DataNode& name);

    /// The bones that the clips built so far move.
    const std::vector<std::string>& Bones() const { return bones_; }

private:
    using Pose = std::vector<BonePose>;

    void Add(const DataNode& file, int depth);
    AnimationKey BuildKey(const DataNode& key, Pose pose, bool mirrored);
    void ApplyPose(const DataNode& source, bool mirrored, int depth, Pose& pose);
    void ApplyBone(const DataNode& source, std::string name, bool mirrored, Pose& pose);

    Entries poses_;
    Entries clips_;
    Entries states_;
    std::optional<DataNode> start_;
    std::vector<std::string> bones_;
};

}  // namespace tavo
