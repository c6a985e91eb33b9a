/*
 * Casts rays at colliders and checks where they hit and which object they report. One test puts a
 * box collider and a mesh collider of the same cube through the same checks, the other picks
 * between two stacked pillars by distance and layer.
 */
#include "engine/physics/physics.h"

#include "engine/json/data_node.h"
#include "engine/models/model.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

using PhysicsTest = test::EngineTest;

TEST_F(PhysicsTest, RaysEnterEachShapeWhereItStandsInTheWorld) {
    const MeshPtr cube =
        Model("cube", DataNode::Parse(R"({"shapes": [{"box": 2, "centre": true}]})", "cube")).RootMesh();
    const std::vector<SceneObject::Builder> shapes{
        [](SceneObject& object) { object.Add<BoxCollider>(Vector3(2)); },
        [&](SceneObject& object) { object.Add<MeshCollider>(cube); },
    };
    for (const SceneObject::Builder& shape : shapes) {
        SceneObject& object = SceneObject::Create("Shape", shape);
        // The origin lies inside the cube here. Only entering a shape counts, so its far wall is
        // not a hit.
        EXPECT_FALSE(Physics::Raycast({Vector3(0), kForward})) << "from inside";
        // Scale applies before rotation: the 3 stretches the cube along its own x axis, which the
        // quarter turn then lays along z. Its near face is at 10 - 3 = 7, while it still reaches
        // only 1 to each side, so the ray at x = 1.1 misses.
        object.SetLocal({0, 0, 10}, FromEuler({0, 90, 0}), {3, 1, 1});

        const auto hit = Physics::Raycast({Vector3(0), kForward});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->Distance, 7, 1e-3f);
        EXPECT_NEAR(hit->Normal.z, -1, 1e-3f);
        EXPECT_FALSE(Physics::Raycast({Vector3(0), kForward}, 6.9f));
        EXPECT_FALSE(Physics::Raycast({Vector3(0), -kForward}));
        EXPECT_FALSE(Physics::Raycast({{1.1f, 0, 0}, kForward}));
        EXPECT_FALSE(Physics::Raycast({Vector3(0), Vector3(0)}));
        // Left active, this shape would be hit by the next one's first ray.
        object.SetActive(false);
    }
}

TEST_F(PhysicsTest, TheNearestColliderOnTheAskedLayersIsHit) {
    const auto pillarAt = [](float y, int layer) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Pillar");
        object.Add<BoxCollider>(Vector3(1, 2, 1));
        object.SetLayer(layer);
        object.SetPosition(kUp * y);
        return object;
    };
    SceneObject& low = pillarAt(0, 10);
    SceneObject& high = pillarAt(4, 0);
    const Ray down{kUp * 10.0f, -kUp};

    EXPECT_EQ(&Physics::Raycast(down).value().Object(), &high);
    // The low pillar is 2 high and centred on the origin, so its top is at y = 1.
    EXPECT_EQ(Physics::Raycast(down, Physics::kEndless, MaskOf(10)).value().Point, kUp);
    low.Destroy();
    // The step lets the destruction take effect before the rays are cast again.
    Step();
    EXPECT_EQ(Physics::RaycastAll(down).size(), 1u);
}

}  // namespace
}  // namespace tavo
