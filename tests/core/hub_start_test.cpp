/*
 * Checks that starting the hub loads the townsfolk's baked animations through a single
 * InstancedAnimatorManager, whether that manager has to be created or already stands in a scene.
 * Both tests step a few frames before they look for the loaded animation.
 */
#include <gmock/gmock.h>

#include "core/animation/instanced_animator_manager.h"
#include "core/hub/static_manager.h"
#include "engine/animation/baked/baked_animations.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

using HubStart = test::EngineTest;

// A manager created on demand appears here under a "(singleton)" name, which tells it from one
// placed in a scene.
std::vector<std::string> PersistentObjects() {
    std::vector<std::string> names;
    for (const SceneObject* top : EngineState<Scenes>().Persistent().TopObjects()) names.emplace_back(top->Name());
    return names;
}

TEST_F(HubStart, LoadsTheTownsfolksAnimationsThroughTheirOneManager) {
    StaticManager::Instance();
    Step(3);
    EXPECT_THAT(PersistentObjects(), testing::Contains("(singleton) InstancedAnimatorManager").Times(1));
    const BakedAnimation* walk = EngineState<BakedAnimations>().Find("townsfolk/walk");
    // Has to stop the test on failure, since the next line dereferences the pointer.
    ASSERT_NE(walk, nullptr);
    EXPECT_NE(walk->Poses, nullptr);
}

TEST_F(HubStart, TakesTheAnimatorManagerThatASceneHolds) {
    Ref<InstancedAnimatorManager> placed;
    EngineState<Scenes>().LoadNow("Town", [&](Scene& town) {
        // Added before the hub, so the hub finds a manager in place and has no reason to create
        // another.
        placed = town.AddObject("Walkers").Add<InstancedAnimatorManager>();
        town.AddObject("Hub").Add<StaticManager>();
    });
    Step(3);
    EXPECT_EQ(InstancedAnimatorManager::Instance(), placed.Get());
    EXPECT_THAT(PersistentObjects(), testing::Not(testing::Contains(testing::HasSubstr("InstancedAnimatorManager"))));
    EXPECT_NE(EngineState<BakedAnimations>().Find("townsfolk/walk"), nullptr);
}

}  // namespace
}  // namespace tavo
