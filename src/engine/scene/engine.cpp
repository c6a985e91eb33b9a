/*
 * Runs the game frame by frame and owns its class-wide states. Step fixes the order in which
 * components, routines, tweens and phase listeners get their turn, with destruction last. States
 * are listed by age, so that the destructor can drop them in reverse.
 */
#include "engine/scene/engine.h"

#include "engine/scene/component_schedule.h"
#include "engine/scene/scenes.h"
#include "engine/time/background.h"
#include "engine/time/clock.h"
#include "engine/time/routine_runner.h"
#include "engine/time/tween_runner.h"

namespace tavo {

Engine::Engine() {
    assert(!current_ && "another engine is still running");
    current_ = this;
}

Engine::~Engine() {
    State<Scenes>().Quit();
    State<TweenRunner>().Clear();
    State<Background>().Shutdown();
    while (!states_.empty()) {
        OwnedState newest = std::move(states_.back());
        // Off the list before it is freed, so that a state first requested by its destructor lands
        // at the end and is dropped next.
        states_.pop_back();
        newest.Value.reset();
        statesBySlot_[newest.Slot] = nullptr;
    }
    current_ = nullptr;
}

void Engine::Step(float realSeconds) {
    auto& components = State<ComponentSchedule>();
    auto& routines = State<RoutineRunner>();

    State<Clock>().Advance(realSeconds);
    On(FramePhase::Input)();
    State<Background>().DeliverResults();
    State<Scenes>().FinishLoading();
    components.RunFirstActive();
    components.RunFrame();
    routines.Resume(RoutineRunner::Pass::Frame);
    State<TweenRunner>().Advance();
    On(FramePhase::Animation)();
    On(FramePhase::Navigation)();
    On(FramePhase::Effects)();
    // Catches components enabled since the first call, so that OnFirstActive also precedes their
    // OnAfterFrame.
    components.RunFirstActive();
    components.RunAfterFrame();
    On(FramePhase::Layout)();
    On(FramePhase::Draw)();
    routines.Resume(RoutineRunner::Pass::EndOfFrame);
    State<Scenes>().DestroyPending();
}

size_t Engine::NewStateSlot() {
    static size_t slots = 0;
    return slots++;
}

void Engine::AddState(size_t slot, std::shared_ptr<void> state) {
    if (slot >= statesBySlot_.size()) statesBySlot_.resize(slot + 1);
    statesBySlot_[slot] = state.get();
    // States that this one's constructor asked for are already listed, so they outlive it.
    states_.push_back({slot, std::move(state)});
}

}  // namespace tavo
