/*
 * Builds models from short JSON texts, and from each listed model, then checks the meshes, nodes,
 * bones and error messages that come out. ModelFrom both parses and builds, so a fault in either
 * step surfaces from that one call. The expected sizes and counts follow by hand from the JSON.
 */
#include "engine/models/model.h"

#include <gmock/gmock.h>

#include "engine/json/data_node.h"
#include "engine/platform/files.h"
#include "engine/render/components/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

using ModelTest = test::EngineTest;

// The name given to Parse is the prefix that the fault test expects in its messages.
Model ModelFrom(const std::string& json, const ModelParameters& parameters = {}) {
    return {"sample", DataNode::Parse(json, "sample.json"), parameters};
}

/// Right only for a closed surface whose faces all look outwards.
float VolumeOf(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, and the triple product gives six times
    // its signed volume. What lies outside the body cancels out, so its position does not matter.
    const MeshData& data = mesh.Data();
    const auto corner = [&data](size_t index) { return data.Vertices[data.Indices[index]].Position; };
    float volume = 0;
    for (size_t i = 0; i < data.Indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // Four sides on a radius of 1 make a square of area 2, so a height of 3 gives 6. A ball of 4
    // sides and 2 rings is an octahedron of 4/3.
    const std::vector<std::pair<std::string, float>> cases{
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "bevel": 1)", 4.0f / 3},
        {R"("cylinder": [1, 3], "sides": 4)", 6},
        {R"("ball": 1, "sides": 4, "rings": 2)", 4.0f / 3},
        {R"("blob": 1)", 2.536f},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
        {R"("tube": [[0, 0, 0], [0, -3, 0]], "radius": 1, "sides": 4)", 6},
        {R"("beam": [[0, 0, 0], [0, 0, 5]], "thick": [1, 2])", 10},
    };
    for (const auto& [shape, volume] : cases) {
        const Model pair = ModelFrom(R"({"shapes": [{"at": [5, 1, 2], "mirror": "x", )" + shape + "}]}");
        // A mirrored copy that kept its winding would count as negative and cancel the original,
        // giving 0 instead of twice the volume.
        EXPECT_NEAR(VolumeOf(*pair.RootMesh()), 2 * volume, 0.01f) << shape;
    }
}

TEST_F(ModelTest, PartsTakeParametersAndNodesKeepTheirPivots) {
    const Model model = ModelFrom(R"json({
        "params": {"gap": 1}, "materials": {"roof": {"base": "red"}},
        "parts": {"post": {"params": {"h": 1, "w": "h/4"}, "shapes": [{"box": ["w", "h", "w"], "material": "roof"}]}},
        "shapes": [{"part": "post", "with": {"h": "2*(i+1)"}, "repeat": [2, "gap", 0, 0]},
                   {"node": "WingL", "at": [-2, 1, 0], "mirror": "x", "shapes": [{"box": 1, "at": [-1, 0, 0], "fine": true}]}]})json",
                                  {{"gap", 3.0f}});
    // The posts get h = 2 and 4, so w = 0.5 and 1, and stand 3 apart, as the given gap replaces
    // the default 1. The second one reaches x = 3 + 0.5 and y = 4.
    EXPECT_EQ(model.RootMesh()->LocalBounds().Max, Vector3(3.5f, 4, 0.5f));
    EXPECT_EQ(model.RootMesh()->GetSubMesh(model.MaterialIndex("roof")).IndexCount, 2 * 36u);

    auto* wing = model.Instantiate().Find<MeshRenderer>("WingR");
    ASSERT_TRUE(wing);
    EXPECT_EQ(wing->Object().Position(), Vector3(2, 1, 0));
    // The mirrored box lies 1 beyond the pivot at x = 2, and its centre half its height above y =
    // 1.
    EXPECT_EQ(wing->WorldBounds().Centre(), Vector3(3, 1.5f, 0));
    EXPECT_EQ(wing->GetMesh()->Coarse->TriangleCount(), 0);
}

TEST_F(ModelTest, TheCoarseTwinTakesItsStandInsForWhatIsFine) {
    const Model model = ModelFrom(R"({"shapes": [{"box": 1, "fine": true}, {"panel": [1, 2], "coarse": true}]})");
    EXPECT_EQ(model.RootMesh()->TriangleCount(), 12);
    EXPECT_EQ(model.RootMesh()->Coarse->TriangleCount(), 2);
}

TEST_F(ModelTest, SkinFollowsItsOwnBonesACopysOrBorrowedOnes) {
    const Model model = ModelFrom(R"({
        "bones": {"Hips": {"at": [0, 0, 0]}, "ArmL": {"parent": "Hips", "at": [-1, 0, 0], "mirror": true}},
        "shapes": [{"box": 1, "at": [-1, 0, 0], "mirror": "x", "bone": {"Hips": 0, "ArmL": 1}}]})");
    SceneObject& original = model.Instantiate();
    SceneObject& copy = original.Copy();
    SceneObject& sleeve = model.Instantiate(&copy, &copy);
    // ArmR mirrors ArmL at x = 1, and the box around it ends at 1.5. Moving the bone by 4 takes
    // that edge to 5.5 for the copy and the sleeve, but not for the original.
    copy.Find("Hips/ArmR")->SetLocalPosition({5, 0, 0});

    EXPECT_EQ(original.Get<MeshRenderer>()->WorldBounds().Max.x, 1.5f);
    EXPECT_EQ(copy.Get<MeshRenderer>()->WorldBounds().Max.x, 5.5f);
    EXPECT_EQ(sleeve.Get<MeshRenderer>()->WorldBounds().Max.x, 5.5f);
}

TEST_F(ModelTest, AFaultIsReportedWithItsFileAndField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"box": 1, "colour": "red"})", "colour: unknown field"},
        {R"({"box": 1, "color": "mauve"})", "color: unknown colour"},
        {R"({"box": [1, 2]})", "box: expected 3 numbers"},
        {R"({"box": "2*width"})", "box: unknown number \"width\""},
        {R"({"box": "1/0"})", "box: no finite value"},
        {R"({"box": 1, "repeat": 1e9})", "repeat: expected 0 to"},
        {R"({"box": 1, "bone": "Tail"})", "bone: unknown bone"},
        {R"({"part": "ring"})", "shapes: parts contain each other"},
    };
    for (const auto& [shape, message] : cases) {
        const std::string json = R"({"parts": {"ring": {"shapes": [{"part": "ring"}]}}, "shapes": [)" + shape + "]}";
        EXPECT_THAT([&] { ModelFrom(json); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                  testing::StartsWith("sample.json: "), testing::HasSubstr(message))));
    }
}

TEST_F(ModelTest, EveryShippedModelBuilds) {
    const std::vector<std::string> names = ListModels();
    // An empty list would otherwise pass, as the loop would check nothing.
    EXPECT_THAT(names, testing::Contains("trees/oak"));
    for (const std::string& name : names) {
        const Model model = LoadModel(name);
        EXPECT_TRUE(model.RootMesh() || model.Nodes().size() > 1) << name;
    }
}

}  // namespace
}  // namespace tavo
