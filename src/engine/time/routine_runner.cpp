/*
 * Runs coroutines in stretches from one wait to the next. Start runs the first stretch at once,
 * and Resume continues those whose wait is over. Ended routines stay in the list until Resume
 * clears them out, so the loops can rely on their indices.
 */
#include "engine/time/routine_runner.h"

#include "engine/time/clock.h"

namespace tavo {
namespace {

bool IsOver(const RoutineWait& wait, RoutineRunner::Pass pass) {
    if (wait.AtEndOfFrame != (pass == RoutineRunner::Pass::EndOfFrame)) return false;
    if (Clock::Frame() < wait.Frame) return false;
    if (Clock::PreciseNow() < wait.GameTime || Clock::PreciseRealNow() < wait.RealTime) return false;
    // Asked last, so the condition is not called before the frame and both times have been
    // reached.
    return !wait.Condition || wait.Condition();
}

}  // namespace

void RunningRoutine::End() {
    Ended = true;
    // A coroutine must not be destroyed while it runs; RunToNextWait calls End again once it has
    // stopped.
    if (!Executing) Outermost = {};
}

RoutineHandle RoutineRunner::Start(const Component& owner, StepRoutine routine) {
    if (!routine.handle_) return {};
    const auto run = std::make_shared<RunningRoutine>();
    routine.handle_.promise().Run = run.get();
    run->Innermost = routine.handle_;
    run->Outermost = std::move(routine);
    run->Owner = &owner;
    routines_.push_back(run);
    RunToNextWait(*run);
    return RoutineHandle(run);
}

void RoutineRunner::StopAllOf(const Component& owner) {
    // By index here and below: a routine may start others.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i]->Owner == &owner) routines_[i]->End();
    }
}

void RoutineRunner::Resume(Pass pass) {
    // The count is fixed first, so routines started during this pass wait for a later one.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (!routine.Ended && IsOver(routine.Wait, pass)) RunToNextWait(routine);
    }
    std::erase_if(routines_, [](const auto& routine) { return routine->Ended; });
}

void RoutineRunner::RunToNextWait(RunningRoutine& routine) {
    std::exception_ptr failure;
    routine.Executing = true;
    routine.Waiting = false;
    while (routine.Innermost && !routine.Waiting) {
        const StepRoutine::Handle current = routine.Innermost;
        current.resume();
        if (!current.done()) continue;
        // A finished routine hands back to its caller within the same stretch; only the outermost
        // one's failure is taken here.
        routine.Innermost = current.promise().Caller;
        if (!routine.Innermost) failure = current.promise().Failure;
    }
    routine.Executing = false;
    if (routine.Ended || !routine.Innermost) routine.End();
    // Thrown last, when the routine has already been ended.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tavo
