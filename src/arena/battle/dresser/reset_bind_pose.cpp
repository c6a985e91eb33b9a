/*
 * Walks one skeleton from its root and turns each bone to the world rotation of its namesake in
 * another.
 */
#include "arena/battle/dresser/reset_bind_pose.h"

#include "base/scene_helpers.h"

namespace tavo {
namespace {

void CopyRotations(SceneObject& bone, const SceneObject& referenceRoot) {
    if (const SceneObject* reference = KeshServer::Utilities::GetChildByName(referenceRoot, bone.Name()))
        bone.SetRotation(reference->Rotation());
    // Children come after their parent, because turning a parent later would turn them along with
    // it.
    for (SceneObject* child : bone.Children()) CopyRotations(*child, referenceRoot);
}

}  // namespace

void ResetBindPose::CopyPose() const {
    if (OwnRootBone && ReferenceRootBone) CopyRotations(*OwnRootBone, *ReferenceRootBone);
}

}  // namespace tavo
