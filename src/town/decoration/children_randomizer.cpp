/*
 * One pass over the children draws for each whether it is hidden and, if not, new angles on the
 * chosen axes and a changed scale.
 */
#include "engine/core/random.h"
#include "town/decoration/decoration.h"

namespace tavo {

void ChildrenRandomizer::OnFirstActive() {
    constexpr int kFullTurn = 360;
    Random& random = Random::Shared();
    const glm::bvec3 turns(RandomizeRotationX, RandomizeRotationY, RandomizeRotationZ);
    const Vector3 spread(ScalePercentangeX, ScalePercentangeY, ScalePercentangeZ);
    for (SceneObject* child : Object().Children()) {
        if (random.Value() < DeactivationProbability) {
            child->SetActive(false);
            continue;
        }
        Vector3 angles = child->EulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            if (turns[axis]) angles[axis] = static_cast<float>(random.Range(0, kFullTurn));
        }
        child->SetEulerAngles(angles);

        Vector3 scale = child->LocalScale();
        // The change is relative and drawn for each axis apart: a scale of 2 with a spread of 0.1
        // ends between 1.8 and 2.2.
        for (int axis = 0; axis < 3; ++axis) scale[axis] += scale[axis] * random.Range(-spread[axis], spread[axis]);
        child->SetLocalScale(scale);
    }
}

}  // namespace tavo
