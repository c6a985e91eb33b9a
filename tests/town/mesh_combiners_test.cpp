/*
 * Checks two ways of merging the parts of an object into one mesh on the object itself.
 * MeshCombiner does it in its first frame, groups by material name and destroys the parts;
 * PartsCombiner does it when called, switches the renderers of the parts off and can leave some
 * out. AddPart hangs cubes below the wall for both.
 */
#include "town/render_helpers/mesh_combiners.h"

#include "engine/json/data_node.h"
#include "engine/models/model.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

class MeshCombining : public test::EngineTest {
protected:
    MeshCombining() { whole.SetPosition({10, 0, 0}); }

    /// A cube of side 1, with a new material for each name.
    MeshRenderer& AddPart(float x, std::initializer_list<const char*> names) {
        std::vector<MaterialPtr> materials;
        // Two parts named "stone" get two different materials, so grouping by pointer would not
        // join them.
        for (const char* name : names) materials.emplace_back(std::make_shared<Material>())->Name = name;
        SceneObject& part = whole.AddChild("Part");
        part.SetLocalPosition({x, 0, 0});
        return part.Add<MeshRenderer>(cube.RootMesh(), materials);
    }

    Model cube{"cube", DataNode::Parse(R"({"shapes": [{"box": 1}]})", "cube")};
    SceneObject& whole = SceneObject::Create("Wall");
};

TEST_F(MeshCombining, GroupsByMaterialNameAndDestroysEveryPart) {
    // Copied into a pointer of its own, because the part it comes from is gone after the step.
    const MaterialPtr firstStone = AddPart(0, {"stone"}).SharedMaterials().front();
    AddPart(2, {"wood"});
    AddPart(4, {"stone"});
    // A part without materials adds nothing to the mesh but is destroyed all the same.
    AddPart(50, {});
    whole.Add<MeshCombiner>();
    Step();

    auto& combined = *whole.Get<MeshRenderer>();
    ASSERT_EQ(combined.SharedMaterials().size(), 2u);
    EXPECT_EQ(combined.SharedMaterials().front(), firstStone);
    // A cube has 12 triangles, or 36 indices. The two stone cubes fill 0 to 72, and the wooden one
    // follows with 36.
    EXPECT_EQ(combined.GetMesh()->GetSubMesh(0), (SubMesh{0, 72}));
    EXPECT_EQ(combined.GetMesh()->GetSubMesh(1), (SubMesh{72, 36}));
    // The wall stands at 10, the last cube 4 further on, and half a side is added. The cube at 50
    // would have given 60.5.
    EXPECT_FLOAT_EQ(combined.WorldBounds().Max.x, 14.5f);
    EXPECT_EQ(whole.ChildCount(), 0);
}

TEST_F(MeshCombining, PartsKeepTheirPlacesAndSidesUnderATurnedAndScaledObject) {
    whole.SetLocal({10, 0, 0}, FromEuler({0, 90, 0}), Vector3(2));
    MeshRenderer& mirrored = AddPart(3, {"stone"});
    // A negative scale turns triangles inside out, so the combiner has to reverse their winding.
    mirrored.Object().SetLocalScale({-1, 1, 1});
    const Bounds before = mirrored.WorldBounds();
    MeshRenderer& door = AddPart(9, {"wood"});
    auto& combiner = whole.Add<PartsCombiner>();
    // An empty reference in the list must do no harm.
    combiner.ExcludedGO = {door.Object(), {}};
    combiner.CombineParts();

    auto& combined = *whole.Get<MeshRenderer>();
    EXPECT_EQ(combined.GetMesh()->Name, "combined Wall");
    // The mesh is drawn under the wall's own turn and scale, so parts must be stored relative to
    // the wall. Stored in world terms they would be turned and doubled twice.
    EXPECT_LT(glm::distance(combined.WorldBounds().Max, before.Max), 1e-4f);
    EXPECT_FALSE(mirrored.IsEnabled());
    EXPECT_TRUE(door.IsEnabled());
    const MeshData& data = combined.GetMesh()->Data();
    const auto corner = [&](int i) { return data.Vertices[data.Indices[i]]; };
    const Vector3 side = glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
    // The side on which the corners run counter-clockwise must be the one the normal points to.
    EXPECT_GT(glm::dot(side, corner(0).Normal), 0);
}

}  // namespace
}  // namespace tavo
