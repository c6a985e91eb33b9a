/*
 * Finds named bones below an object, remembers their rest poses and applies clip poses as offsets
 * from them. Bones, names and pose entries share one index, so a pose needs an entry for each
 * name, in the same order.
 */
#include "engine/animation/skeleton.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

// The parent itself is not considered. Of several objects with the name, the first in depth-first
// order wins.
SceneObject* FindBone(const SceneObject& parent, const std::string& name) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name() == name) return child;
        if (SceneObject* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::string OnOtherSide(std::string bone) {
    if (bone.ends_with('L')) {
        bone.back() = 'R';
    } else if (bone.ends_with('R')) {
        bone.back() = 'L';
    }
    return bone;
}

BoneOffset BoneOffset::From(const BonePose& pose) {
    return {pose.Turn == Vector3(0) ? kNoRotation : FromEuler(pose.Turn), pose.Move, pose.Scale};
}

BoneOffset BoneOffset::BlendedTo(const BoneOffset& other, float weight) const {
    // A quaternion and its negative are the same rotation. Giving the weight the sign of the dot
    // product makes the blend take the shorter way round.
    const Quaternion turn = Turn * (1 - weight) + other.Turn * std::copysign(weight, glm::dot(Turn, other.Turn));
    return {glm::normalize(turn), Lerp(Move, other.Move, weight), Lerp(Scale, other.Scale, weight)};
}

Skeleton::Skeleton(SceneObject& root, std::span<const std::string> names) {
    for (const std::string& name : names) {
        SceneObject* object = FindBone(root, name);
        // A missing bone still gets an entry, with a null object, or the later indices would no
        // longer match the pose.
        Bone& bone = bones_.emplace_back(Bone{.Object = object});
        if (object) bone.Rest = {object->LocalRotation(), object->LocalPosition(), object->LocalScale()};
    }
}

void Skeleton::Apply(std::span<const BoneOffset> pose) const {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].Apply(pose[i]);
}

void Skeleton::Apply(const AnimationClip& clip, float time) const {
    std::vector<BonePose> pose(bones_.size());
    clip.Sample(time, pose);
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].Apply(BoneOffset::From(pose[i]));
}

void Skeleton::ReturnToRest() const {
    // The default offset has no turn, no move and a scale of 1, which leaves just the rest pose.
    for (const Bone& bone : bones_) bone.Apply({});
}

void Skeleton::Bone::Apply(const BoneOffset& offset) const {
    // The turn is applied in the bone's own rest axes, the move in those of its parent.
    if (Object) Object->SetLocal(Rest.Move + offset.Move, Rest.Turn * offset.Turn, Rest.Scale * offset.Scale);
}

}  // namespace tavo
