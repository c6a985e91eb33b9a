#pragma once

#include "app/options.h"
#include "engine/scene/engine.h"

namespace tavo {

/// One run of the game, with no window and no sound device of its own: main gives it those, a test steps it without.
/// Destroying it quits the game; another may then be made.
class App {
public:
    /// Starts an engine with the options' data folder and settings. Throws when one of them cannot be used.
    explicit App(Options options);

    /// Loads the town, or the development scene of the options. Throws AssetError.
    void LoadFirstScene() const;

    void Step(float realSeconds) { engine_.Step(realSeconds); }

private:
    Options options_;
    Engine engine_;
};

}  // namespace tavo
