/*
 * Simulates six animated runners on a disc for 120 seconds and divides that by the processor time
 * it took. The animation set is parsed from JSON text once and shared, while each runner has its
 * own chain of bones, effects, Animator and NavigationAgent. Building all this is left out of the
 * timing, which covers the engine's steps and the orders given to the runners each second.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "benchmarks/figure.h"
#include "engine/animation/animator.h"
#include "engine/effects/effect_recipe.h"
#include "engine/json/data_node.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/engine.h"

namespace tavo::bench {
namespace {

constexpr int kRunners = 6;
constexpr int kRunnerBones = 20;
constexpr float kRingRadius = 10;

std::shared_ptr<const AnimationSet> SwayingSet() {
    std::string pose;
    // The comma goes in front of every bone but the first, since JSON allows none after the last.
    for (int bone = 0; bone < kRunnerBones; ++bone) pose += fmt::format(R"({}"{}": [9, 5, 0])", bone ? "," : "", bone);
    return AnimationSet::Read(DataNode::Parse(
        R"({"start": "A", "states": {"A": "sway", "B": "sway"}, "clips": {"sway": {"loop": 1, "keys": [{"at": 0},
            {"at": 0.5, "pose": {)" +
            pose + "}}]}}}",
        "sway"));
}

/// An animated walker with lasting effects on its body and at the end of its limb.
SceneObject& AddRunner(int index, const std::shared_ptr<const AnimationSet>& set) {
    SceneObject& runner = SceneObject::Create("Runner");
    // Spaces the runners 360 / 6 = 60 degrees apart at a radius of 8, which is 2 inside the rim.
    runner.SetPosition(FromEuler({0, 360.0f * static_cast<float>(index) / kRunners, 0}) * kForward * (kRingRadius - 2));
    SceneObject* limb = &runner;
    // Each bone is the child of the one before, so this makes a chain 20 deep whose names match
    // the keys of the pose. Afterwards limb is the last bone, where the weapon's effect goes.
    for (int bone = 0; bone < kRunnerBones; ++bone) limb = &limb->AddChild(std::to_string(bone));
    LoadEffect("skills/flaming_weapon").Instantiate(limb);
    for (const char* name : {"skills/berserk", "skills/fire_shield", "skills/poisoned"}) {
        LoadEffect(name).Instantiate(&runner);
    }
    runner.Add<Animator>(set);
    runner.Add<NavigationAgent>();
    return runner;
}

/// Simulated seconds for each second of work: six runners cross the ring, changing state and goal every second.
const Figure kMotionSpeed("motion_speed", AtLeast(200), [] {
    constexpr int kSeconds = 120;
    constexpr int kFramesPerSecond = 60;
    Engine engine;
    NavigationGeometry ring;
    ring.AddDisc(Vector3(0), kRingRadius);
    SceneObject::Create("Ring").Add<NavigationSurface>().Build(std::move(ring));
    const auto set = SwayingSet();
    std::vector<SceneObject*> runners;
    runners.reserve(kRunners);
    for (int index = 0; index < kRunners; ++index) runners.push_back(&AddRunner(index, set));

    // The limit of 200 leaves 120 / 200 = 0.6 s for all 120 × 60 = 7200 steps.
    return kSeconds / CpuSeconds([&] {
               for (int second = 0; second < kSeconds; ++second) {
                   for (const SceneObject* runner : runners) {
                       // The far side of the ring: a runner at (8, 0, 0) is sent to (-10, 0, 0),
                       // so the runners' ways meet around the centre.
                       runner->Get<NavigationAgent>()->SetDestination(Normalized(runner->Position()) * -kRingRadius);
                       // Second 0 asks for B because the set starts in A; that way the first fade
                       // changes state as well.
                       runner->Get<Animator>()->CrossFade(second % 2 ? "A" : "B", 0.2f);
                   }
                   for (int frame = 0; frame < kFramesPerSecond; ++frame) engine.Step(1.0f / kFramesPerSecond);
               }
           });
});

}  // namespace
}  // namespace tavo::bench
