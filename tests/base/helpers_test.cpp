/*
 * Covers the shared helpers: the two kinds of single-instance component, object pools, searches
 * through children, small collection functions and material render modes. The manager and
 * singleton tests run against the engine's real scenes, where destroying an object takes effect
 * only with a step. Together they show how the two kinds differ: a manager outlives its scene and
 * isn't made again once destroyed, while a singleton goes with its scene and can be made anew.
 */
#include <gmock/gmock.h>

#include "base/collections.h"
#include "base/instanced_manager.h"
#include "base/pools.h"
#include "base/reactive_property.h"
#include "base/render_modes.h"
#include "base/scene_helpers.h"
#include "base/singleton.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tavo {

class SampleManager : public InstancedManager<SampleManager> {};
class SampleSingleton : public Singleton<SampleSingleton> {};

namespace {

using namespace KeshServer;
using testing::ElementsAre;

using Helpers = test::EngineTest;

TEST_F(Helpers, AManagerIsMadeOnDemandAndIsGoneForGoodOnceDestroyed) {
    SampleManager* manager = SampleManager::Instance();
    EXPECT_EQ(manager->Object().Name(), "SampleManager (Singleton)");
    EXPECT_EQ(SampleManager::Instance(), manager);

    manager->Object().Destroy();
    SampleSingleton::Instance()->Object().Destroy();
    // Destruction is carried out in the step, so the checks below need it.
    Step();

    // Opened only now, so that the log holds nothing but the message of the Instance call that
    // follows.
    const test::LogCapture log;
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    EXPECT_THAT(log.Lines(), ElementsAre("[Singleton] Instance 'SampleManager' already destroyed. Returning null."));
    EXPECT_TRUE(SampleSingleton::IsDestroy());
    // Unlike the manager, the singleton is made again on request, even while it reports that it
    // was destroyed.
    EXPECT_NE(SampleSingleton::Instance(), nullptr);
}

TEST_F(Helpers, TheFirstManagerOfASceneOutlivesItsDuplicateAndTheScene) {
    Ref<SampleManager> first;
    Ref<SampleManager> second;
    // Both managers come with the scene; the step after it removes the second, and the first
    // survives the scene's unloading.
    EngineState<Scenes>().LoadNow("Town", [&](Scene& scene) {
        first = scene.AddObject("First").Add<SampleManager>();
        second = scene.AddObject("Second").Add<SampleManager>();
    });
    Step();
    EXPECT_FALSE(second);

    EngineState<Scenes>().Unload("Town");
    Step();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, SampleManager::Instance());
}

TEST_F(Helpers, ASingletonTakesTheFirstOfASceneAsItIsAndLeavesItToTheScene) {
    const Scene& persistent = EngineState<Scenes>().Persistent();
    // Compared again after Instance, to show that finding the scene's singleton neither moves it
    // to the persistent scene nor creates another there.
    const size_t persistentObjects = persistent.TopObjects().size();
    Ref<SampleSingleton> first;
    EngineState<Scenes>().LoadNow("Town", [&](Scene& scene) {
        first = scene.AddObject("First").Add<SampleSingleton>();
        scene.AddObject("Second").Add<SampleSingleton>();
    });
    EXPECT_EQ(SampleSingleton::Instance(), first.Get());
    EXPECT_EQ(first->Object().Name(), "First");
    EXPECT_EQ(persistent.TopObjects().size(), persistentObjects);

    EngineState<Scenes>().Unload("Town");
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(SampleSingleton::IsDestroy());
    // The new instance carries a generated name, which tells it from the scene's "First".
    EXPECT_EQ(SampleSingleton::Instance()->Object().Name(), "(singleton) SampleSingleton");
}

TEST_F(Helpers, APoolHandsOutItsFirstInactiveEntry) {
    Utilities::ObjectPool pool(2);
    Utilities::FillPool(pool, ObjectTemplate("Spark", {}), nullptr, true);

    // With the first entry active, the search must go on to the second; with both active it
    // returns null and the pool isn't enlarged.
    pool[0]->SetActive(true);
    EXPECT_EQ(pool[1], Utilities::GetFirstAvailable(pool));
    pool[1]->SetActive(true);
    EXPECT_EQ(Utilities::GetFirstAvailable(pool), nullptr);
    EXPECT_EQ(Utilities::GetAllActive(pool), pool);
}

TEST_F(Helpers, ChildrenAreFoundDepthFirstAndReversed) {
    SceneObject& root = SceneObject::Create("Root");
    // Lies deeper than the other Text but under the first child, so a depth-first search meets it
    // first. Once the children are reversed, B comes before A and the shallow one is found.
    const SceneObject& deep = root.AddChild("A").AddChild("Deeper").AddChild("Text");
    const SceneObject& shallow = root.AddChild("B").AddChild("Text");
    root.AddChild("C");
    EXPECT_EQ(Utilities::GetChildByName(root, "Text"), &deep);

    Utilities::ReverseChildren(root);
    EXPECT_EQ(root.Child(0).Name() + root.Child(1).Name() + root.Child(2).Name(), "CBA");
    EXPECT_EQ(Utilities::GetChildByName(root, "Text"), &shallow);
}

TEST_F(Helpers, Collections) {
    // The keys are 5, 3, 5, 7 and 3, so 25 and 13 are dropped as repeats and the first of each key
    // stays in its place.
    EXPECT_THAT(Utilities::DistinctBy(std::vector{15, 3, 25, 7, 13}, [](int n) { return n % 10; }),
                ElementsAre(15, 3, 7));
    // The language's own remainder would be -1 here; Mod keeps the result between 0 and 3.
    EXPECT_EQ(StandardShaderUtils::Mod(-9, 4), 3);

    std::string visited;
    // The first index runs fastest: 00, 10, 01, 11.
    ArrayExtensions::ForEach(visited, std::array{2, 2}, [](std::string& text, std::span<const int> at) {
        text += fmt::format("{}{} ", at[0], at[1]);
    });
    EXPECT_EQ(visited, "00 10 01 11 ");

    ReactiveProperty<int> property;
    std::vector<int> announced;
    property.OnValueChanged.Add([&](int value) { announced.push_back(value); });
    // The property starts at 0, so setting 0 announces nothing, and neither does the second 4.
    for (const int value : {0, 4, 4, 5}) property.SetValue(value);
    EXPECT_THAT(announced, ElementsAre(4, 5));
}

TEST_F(Helpers, FadingAMaterialCanBeUndone) {
    Material material;
    ChangeRenderMode(material, StandardShaderUtils::BlendMode::Fade);
    EXPECT_EQ(std::tuple(material.GetInt("_SrcBlend"), material.GetInt("_DstBlend"), material.RenderQueue()),
              std::tuple(5, 10, 3000));

    // Going back has to undo the keyword and the queue as well as the blend factors, or the
    // material would still be drawn as a faded one.
    ChangeRenderMode(material, StandardShaderUtils::BlendMode::Opaque);
    EXPECT_FALSE(material.HasKeyword("_ALPHABLEND_ON"));
    EXPECT_EQ(material.RenderQueue(), -1);
}

}  // namespace
}  // namespace tavo
