/*
 * Checks where Limb puts a two-part limb of lengths 3 and 4 for a target within reach, for one
 * beyond it and for a partial hold.
 */
#include "engine/animation/limb.h"

#include "tests/support/engine_test.h"

namespace tavo {
namespace {

class LimbTest : public test::EngineTest {
protected:
    LimbTest() {
        // A moved and turned trunk would show up any mix of world and trunk space; ExpectAt
        // measures in the trunk's.
        trunk.SetLocal({5, 1, 0}, FromEuler({0, 70, 0}), Vector3(1));
        trunk.AddChild("Upper", [this](SceneObject& upper) {
            limb = upper.Add<Limb>();
            limb->Lower = upper.AddChild("Lower");
            limb->Lower->SetLocalPosition(-3.0f * kUp);
            limb->End = limb->Lower->AddChild("End");
            limb->End->SetLocalPosition(-4.0f * kUp);
            limb->Target = target;
        });
    }

    void ExpectAt(const SceneObject& bone, Vector3 place) {
        EXPECT_LT(glm::distance(trunk.ToLocal(bone.Position()), place), 0.01f) << bone.Name();
    }

    SceneObject& trunk = SceneObject::Create("Trunk");
    SceneObject& target = trunk.AddChild("Target");
    Ref<Limb> limb;
};

TEST_F(LimbTest, BendsItsOwnWayToTheTargetAndStretchesBeyondItsLength) {
    target.SetLocal({0, -5, 0}, FromEuler({30, 40, 50}), Vector3(1));
    Step();
    // Sides 3, 4 and 5 make a right angle at the joint: it lies 9 / 5 = 1.8 down and 12 / 5 = 2.4
    // aside.
    ExpectAt(*limb->Lower, {0, -1.8f, -2.4f});
    ExpectAt(*limb->End, {0, -5, 0});
    // A quaternion and its negative are the same turn, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(limb->End->Rotation(), target.Rotation())), 1, 1e-5);

    limb->Bend = Limb::Joint::Knee;
    Step();
    ExpectAt(*limb->Lower, {0, -1.8f, 2.4f});

    target.SetLocalPosition({0, 0, 14});
    Step();
    // 14 is twice 3 + 4, so both parts double: 6 and 8.
    ExpectAt(*limb->Lower, {0, 0, 6});
    ExpectAt(*limb->End, {0, 0, 14});
}

TEST_F(LimbTest, AHoldTakesOverByItsScale) {
    target.SetLocalPosition({0, -5, 0});
    limb->Hold = trunk.AddChild("Hold");
    limb->Hold->SetLocal({0, -5, 4}, kNoRotation, Vector3(0.25f));
    Step();
    // A quarter of the way from target to hold: 4 * 0.25 = 1.
    ExpectAt(*limb->End, {0, -5, 1});
}

}  // namespace
}  // namespace tavo
