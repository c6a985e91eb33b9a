/*
 * Builds effects from JSON recipes, steps time and checks how many particles live or what box the
 * drawn triangles fill. Show() reads and instantiates a recipe, CountOf() asks its first particle
 * system, and Drawn() collects the first visual's triangles in a batch and measures them. Other
 * tests count the draw calls of a camera's view and check that a faulty recipe is refused with its
 * file and field.
 */
#include <gmock/gmock.h>

#include "engine/effects/effect_batch.h"
#include "engine/effects/effect_recipe.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/shape_atlas.h"
#include "engine/json/data_node.h"
#include "engine/platform/files.h"
#include "engine/render/components/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/rendering.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

class EffectsTest : public test::EngineTest {
protected:
    static SceneObject& Show(std::string_view recipe) {
        return ReadEffect(DataNode::Parse(recipe, "recipe.json"), "Effect").Instantiate();
    }

    static int CountOf(const SceneObject& effect) { return effect.GetInChildren<ParticleSystem>()->ParticleCount(); }

    /// The box around what the effect's first visual draws.
    static Bounds Drawn(const SceneObject& effect) {
        MeshData triangles;
        EffectBatch batch(triangles, EngineState<ShapeAtlas>(), {0, 0, -100}, kNoRotation);
        effect.GetInChildren<EffectVisual>()->Draw(batch);
        return Mesh(triangles).LocalBounds();
    }
};

TEST_F(EffectsTest, ABurstWaitsForTheDelaysOfItsGroupsAndComesAgainWhenShownAgain) {
    SceneObject& effect = Show(R"({"delay": 0.3, "parts": [{"shape": "dot", "delay": 0.2, "burst": 7, "life": 1}]})");
    for (int showing = 0; showing < 2; ++showing) {
        // The delays add up, 0.3 + 0.2 = 0.5: nothing at 0.45 seconds, all seven at 0.55.
        // Switching the effect off and on starts both delays afresh.
        StepSeconds(0.45f);
        EXPECT_EQ(CountOf(effect), 0);
        StepSeconds(0.1f);
        EXPECT_EQ(CountOf(effect), 7);
        effect.SetActive(false);
        effect.SetActive(true);
    }
}

TEST_F(EffectsTest, ARateDoesNotDependOnTheLengthOfTheFrames) {
    for (const int frames : {5, 60, 500}) {
        const SceneObject& effect = Show(R"({"shape": "dot", "rate": 40, "for": 0.49, "life": 5})");
        for (int frame = 0; frame < frames; ++frame) engine.Step(1 / static_cast<float>(frames));
        // 40 a second is one each 0.025 seconds; within 0.49 seconds that makes 20, from 0 to
        // 0.475. The life of 5 keeps them all countable after the one second stepped.
        EXPECT_EQ(CountOf(effect), 20) << frames;
    }
}

TEST_F(EffectsTest, HeldParticlesStayUntilStoppedAndThenLiveOut) {
    const SceneObject& effect = Show(R"({"shape": "dot", "burst": 2, "hold": true, "life": 1})");
    StepSeconds(5);
    StopParticles(effect);
    // Holding outlasted the life of 1; after the stop, 0.4 to 0.6 seconds remain, not a whole
    // life.
    StepSeconds(0.4f);
    EXPECT_EQ(CountOf(effect), 2);
    StepSeconds(0.2f);
    EXPECT_EQ(CountOf(effect), 0);
}

TEST_F(EffectsTest, AParticleFallsWhereItWasBornUnlessItFollows) {
    SceneObject& free = Show(R"({"shape": "dot", "burst": 1, "life": 2, "velocity": [3, 0, 0], "gravity": 10})");
    SceneObject& bound = Show(R"({"shape": "dot", "burst": 1, "life": 2, "follow": true, "floor": true})");
    Step(59);
    free.SetPosition({0, 9, 9});
    bound.SetPosition({0, 9, 9});
    Step();
    // After one second: 3 * 1 = 3 across and 10 / 2 = 5 down, unmoved by the effect's new place.
    EXPECT_LT(glm::distance(Drawn(free).Centre(), Vector3(3, -5, 0)), 0.01f);
    // It follows to z = 9, but the floor holds it at height 0 rather than 9.
    EXPECT_LT(glm::distance(Drawn(bound).Centre(), Vector3(0, 0, 9)), 0.1f);
}

TEST_F(EffectsTest, ALineEndsAtItsGoalWhereverThatIsPut) {
    const SceneObject& effect =
        Show(R"({"parts": [{"kind": "line", "shape": "beam", "goal": "End"}, {"name": "End"}]})");
    // Moved after the effect was made, so the line must look up its goal's place when drawn.
    effect.Find("End")->SetPosition({6, 0, 0});
    EXPECT_NEAR(Drawn(effect).Min.x, 0, 0.01f);
    EXPECT_NEAR(Drawn(effect).Max.x, 6, 0.01f);
}

TEST_F(EffectsTest, ATrailCoversItsLastMomentsButNotAJump) {
    SceneObject& effect = Show(R"({"kind": "trail", "shape": "beam", "life": 0.25})");
    for (int frame = 1; frame <= 60; ++frame) {
        effect.SetPosition(kRight * (static_cast<float>(frame) * kFrameSeconds * 20));
        Step();
    }
    // At 20 units a second, 0.25 seconds of trail are 5 units; the tolerance is a little over one
    // frame's 0.33.
    EXPECT_NEAR(Drawn(effect).Size().x, 5, 0.4f);
    // A jump of 20 units in one frame must not be joined by a ribbon.
    effect.SetPosition(Vector3(0));
    Step();
    EXPECT_TRUE(Drawn(effect).IsEmpty());
}

TEST_F(EffectsTest, AllEffectsOfAViewShareOneDrawCall) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>();
    // The count without effects is the base: three effects together add one call, and a camera
    // limited to layer 5 drops it again.
    const int bare = Rendering::PlanFrame().DrawCalls;
    for (const char* name : {"torch_fire", "skills/firestorm", "skills/chain_of_trust"}) LoadEffect(name).Instantiate();
    StepSeconds(1);
    EXPECT_EQ(Rendering::PlanFrame().DrawCalls, bare + 1);
    camera.Layers = 1u << 5;
    EXPECT_EQ(Rendering::PlanFrame().DrawCalls, bare);
}

TEST_F(EffectsTest, ABadRecipeIsReportedWithItsField) {
    // Among the rules checked: a life may not start at 0, and a line takes no burst.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"shape": "teapot"}]})", "parts[0].shape"},
        {R"({"like": "nothing"})", "like"},
        {R"({"palette": "tartan"})", "palette"},
        {R"({"shape": "dot", "color": ["main", "mauve"]})", "color[1]"},
        {R"({"shape": "dot", "alpha": []})", "alpha"},
        {R"({"shape": "dot", "life": [0, 1]})", "life"},
        {R"({"shape": "dot", "goal": "Nobody"})", "goal"},
        {R"({"shape": "beam", "kind": "line", "burst": 3})", "burst"},
    };
    for (const auto& [json, field] : cases) {
        EXPECT_THAT([json] { Show(json); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                testing::HasSubstr("recipe.json"), testing::HasSubstr(field))));
    }
}

}  // namespace
}  // namespace tavo
