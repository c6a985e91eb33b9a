/*
 * Solves a limb of two bones in the space of the upper bone's parent: the goal gives a distance,
 * the law of cosines the middle joint, and each bone is turned along its part. OnCreate has to
 * measure the lengths at rest, because OnAfterFrame overwrites the positions they come from.
 */
#include "engine/animation/limb.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace tavo {
namespace {

// Below one half, so that the blended direction in OnAfterFrame cannot vanish: for a limb pointing
// straight up, 0.7 down and 0.3 up still leave 0.4 down.
constexpr float kCapShare = 0.3f;
constexpr float kShortestReach = 0.01f;

/// The rotation of a bone that hangs along `down` and is hinged about `hinge`; both are unit vectors.
Quaternion HingedAlong(Vector3 down, Vector3 hinge) {
    // The columns are where the bone's x, y and z axes go. They form a rotation only if `down` and
    // `hinge` are perpendicular.
    return glm::quat_cast(glm::mat3(hinge, -down, glm::cross(down, hinge)));
}

}  // namespace

void Limb::OnCreate() {
    upperLength_ = glm::length(Lower->LocalPosition());
    lowerLength_ = glm::length(End->LocalPosition());
}

void Limb::OnAfterFrame() {
    Vector3 goal = Target->Position();
    Quaternion goalTurn = Target->Rotation();
    if (const float held = Hold ? Clamp01(Hold->LocalScale().x) : 0; held > 0) {
        goal = Lerp(goal, Hold->Position(), held);
        goalTurn = glm::slerp(goalTurn, Hold->Rotation(), held);
    }

    SceneObject& upper = Object();
    const SceneObject& trunk = *upper.Parent();
    const Vector3 reach = trunk.ToLocal(goal) - upper.LocalPosition();
    const float distance = glm::length(reach);
    if (distance < kShortestReach) return;
    const Vector3 toGoal = reach / distance;
    const float facing = Bend == Joint::Knee ? 1 : -1;
    const Vector3 sideways = Normalized(glm::cross(glm::cross(toGoal, kRight) * facing + Lean, toGoal));
    // A goal straight along the right axis with no Lean gives no plane to bend in, so the limb
    // keeps its pose.
    if (sideways == Vector3(0)) return;

    // Lengths 0.3 and 0.2 with a goal at 1 are doubled to 0.6 and 0.4, and the limb is straight.
    const float stretch = std::max(1.0f, distance / (upperLength_ + lowerLength_));
    const float a = upperLength_ * stretch;
    const float b = lowerLength_ * stretch;
    // The clamp keeps the square root below real when the goal is nearer than the bones'
    // difference in length.
    const float along = std::clamp((a * a - b * b + distance * distance) / (2 * distance), -a, a);
    const Vector3 joint = toGoal * along + glm::cross(toGoal, sideways) * std::sqrt(a * a - along * along);
    const Quaternion upperTurn = HingedAlong(joint / a, sideways * facing);
    const Quaternion lowerTurn = HingedAlong(Normalized(reach - joint), sideways * facing);

    upper.SetLocalRotation(upperTurn);
    Lower->SetLocal(-kUp * a, glm::conjugate(upperTurn) * lowerTurn, Vector3(1));
    End->SetLocal(-kUp * b, glm::conjugate(trunk.Rotation() * lowerTurn) * goalTurn, Vector3(1));
    // The shortest turn from hanging, so that the cap lifts with the limb but never twists with it.
    if (Cap) {
        const Vector3 lifted = Lerp(-kUp, joint / a, kCapShare);
        Cap->SetLocalRotation(glm::normalize(Quaternion(glm::length(lifted) - lifted.y, glm::cross(-kUp, lifted))));
    }
}

}  // namespace tavo
