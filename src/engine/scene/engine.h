#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace tavo {

/// The places in a frame where the engine's systems do their work, in order.
enum class FramePhase {
    Input,       ///< First of all.
    Animation,   ///< After OnFrame, step routines and tweens.
    Navigation,  ///< Before OnAfterFrame, like Effects.
    Effects,
    Layout,  ///< After OnAfterFrame.
    Draw,
};

/// One run of the game: the frame loop and everything that is class-wide. At most one exists at a time, and all of it
/// belongs to the main thread.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells the components of the quit, destroys the scenes, finishes background work, then drops every state.
    ~Engine();

    static Engine& Current() {
        assert(current_ && "no engine is running");
        return *current_;
    }
    /// False on every thread but the engine's own.
    static bool Exists() { return current_ != nullptr; }

    /// Runs one frame that lasts `realSeconds`.
    void Step(float realSeconds);

    Event<>& On(FramePhase phase) { return phases_[static_cast<size_t>(phase)]; }

    /// This engine's one `T`, default-constructed on first use. States are dropped newest first.
    template <class T>
    T& State() {
        static const size_t slot = NewStateSlot();
        if (slot >= statesBySlot_.size() || !statesBySlot_[slot]) AddState(slot, std::make_shared<T>());
        return *static_cast<T*>(statesBySlot_[slot]);
    }

private:
    struct OwnedState {
        size_t Slot;
        std::shared_ptr<void> Value;
    };

    static size_t NewStateSlot();
    void AddState(size_t slot, std::shared_ptr<void> state);

    static inline thread_local constinit Engine* current_ = nullptr;

    std::array<Event<>, static_cast<size_t>(FramePhase::Draw) + 1> phases_;
    std::vector<void*> statesBySlot_;
    std::vector<OwnedState> states_;
};

/// What would otherwise be a static: it starts afresh with each engine.
template <class T>
T& EngineState() {
    return Engine::Current().State<T>();
}

}  // namespace tavo
