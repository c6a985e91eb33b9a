#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"

namespace tavo::test {

/// A bare engine with a seeded generator and a clock that the test steps.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr double kStartUtc = 1'700'000'000;

    EngineTest() {
        Random::Shared().Seed(1);
        Clock::SetUtc(kStartUtc);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrameSeconds);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrameSeconds))); }

    Engine engine;
};

}  // namespace tavo::test
