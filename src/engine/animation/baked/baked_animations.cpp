/*
 * Turns looping clips into textures that a vertex shader can read, and keeps them by name.
 * LoadBundle takes one entry of a file at a time, BakeBundleEntry checks it, and Bake poses a
 * temporary instance of the rig for each frame and packs its bone matrices into one row. The
 * packing and the shader have to agree on range, byte order and texel order.
 */
#include "engine/animation/baked/baked_animations.h"

#include <cmath>

#include "engine/animation/animation_set.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/json/data_node.h"
#include "engine/models/model.h"
#include "engine/platform/files.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

// assets/shaders/vertex.glsl reads what is written here: three rows a bone, two numbers of 16 bits a texel.
constexpr int kTexelsPerBone = 6;
// Entries from -4 to 4 can be stored; PackPoseEntries clamps what lies beyond.
constexpr float kLargestPoseEntry = 4;

// Each entry takes two bytes, the high one first. An entry of 1 becomes 0.625, then 40959, and is
// stored as 159, 255.
Pixel PackPoseEntries(float first, float second) {
    const auto bits = [](float entry) { return std::lround(Clamp01(entry / kLargestPoseEntry / 2 + 0.5f) * 0xFFFF); };
    const long a = bits(first);
    const long b = bits(second);
    return {uint8_t(a >> 8), uint8_t(a), uint8_t(b >> 8), uint8_t(b)};
}

void WritePose(std::span<const Matrix4> pose, std::span<Pixel> row) {
    for (size_t texel = 0; texel < row.size(); ++texel) {
        const Matrix4& bone = pose[texel / kTexelsPerBone];
        // Texel 9 belongs to bone 1 as its texel 3, which is matrix row 1, columns 2 and 3.
        const auto matrixRow = static_cast<int>(texel % kTexelsPerBone / 2);
        const auto column = static_cast<int>(texel % 2 * 2);
        row[texel] = PackPoseEntries(bone[column][matrixRow], bone[column + 1][matrixRow]);
    }
}

BakedAnimation BakeBundleEntry(const DataNode& entry) {
    entry.AllowOnly({"rig", "set", "state", "frames"});
    const Model rig = LoadModel(entry["rig"].As<std::string>());
    if (!rig.RootMesh() || rig.RootMesh()->Data().BindPoses.empty()) entry["rig"].Fail("it has no skinned mesh");
    const auto set = AnimationSet::Load(entry["set"].As<std::string>());
    const AnimationState* state = set->Find(entry["state"].As<std::string>());
    if (!state || !state->Clip.Loops) entry["state"].Fail("the set has no such looping state");
    const int frames = entry["frames"].As<int>();
    if (frames < 1) entry["frames"].Fail("at least 1 is needed");
    return BakedAnimation::Bake(rig, *set, *state, frames);
}

}  // namespace

BakedAnimation BakedAnimation::Bake(const Model& rig, const AnimationSet& set, const AnimationState& state,
                                    int frames) {
    SceneObject& dummy = rig.Template().Instantiate(nullptr, [](SceneObject& object) { object.SetActive(false); });
    // The dummy is posed and read until the end of this function, so this relies on Destroy
    // leaving it usable until then.
    dummy.Destroy();
    const Skeleton skeleton(dummy, set.Bones);
    Picture poses(static_cast<int>(rig.RootMesh()->Data().BindPoses.size()) * kTexelsPerBone, frames);
    for (int frame = 0; frame < frames; ++frame) {
        // Dividing by the frame count leaves out the loop's end, which equals its start: 4 frames
        // of a 2 second clip are taken at 0, 0.5, 1 and 1.5.
        skeleton.Apply(state.Clip, state.Clip.Length * static_cast<float>(frame) / static_cast<float>(frames));
        WritePose(dummy.Get<MeshRenderer>()->Placed().Pose, poses.Row(frame));
    }
    // Neighbouring texels hold different matrix entries, so smoothing between them would garble
    // the pose.
    return {std::make_shared<Texture>(std::move(poses), Sampling{.Smooth = false}), state.Clip.Length};
}

StepRoutine BakedAnimations::LoadBundle(std::filesystem::path path) {
    co_await NextFrame();
    try {
        const std::vector<DataNode> entries = DataNode::LoadFile(path).Items();
        for (const DataNode& entry : entries) {
            auto& animations = EngineState<BakedAnimations>().animations_;
            // The first animation of a name stays. Replacing it would change what pointers from
            // Find refer to.
            if (!animations.contains(entry.Key())) animations.emplace(entry.Key(), BakeBundleEntry(entry));
            co_await NextFrame();
        }
    } catch (const AssetError& error) {
        // An error ends the whole bundle: entries baked before it stay, later ones are not
        // reached.
        Log::Error("{}", error.what());
    }
}

const BakedAnimation* BakedAnimations::Find(std::string_view name) const {
    const auto found = animations_.find(name);
    // Map nodes do not move, so the pointer stays good while further bundles add entries.
    return found == animations_.end() ? nullptr : &found->second;
}

}  // namespace tavo
