/*
 * Builds the waits that a step routine can await and links coroutine frames when one routine
 * awaits another. Both kinds of suspension write to the RunningRoutine behind the promise's Run
 * pointer, so that must be set before a routine first waits.
 */
#include "engine/time/step_routine.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "engine/time/routine_runner.h"

namespace tavo {

RoutineWait WaitFrames(int frames) {
    // Counts below 1 are raised to 1: in frame 10, WaitFrames(0) and WaitFrames(1) both give frame
    // 11.
    return {.Frame = Clock::Frame() + std::max(frames, 1)};
}

RoutineWait WaitSeconds(float gameSeconds) {
    return {.Frame = Clock::Frame() + 1, .GameTime = Clock::PreciseNow() + gameSeconds};
}

RoutineWait WaitRealSeconds(float realSeconds) {
    return {.Frame = Clock::Frame() + 1, .RealTime = Clock::PreciseRealNow() + realSeconds};
}

RoutineWait WaitEndOfFrame() {
    return {.AtEndOfFrame = true};
}

RoutineWait WaitUntil(std::function<bool()> condition) {
    return {.Frame = Clock::Frame() + 1, .Condition = std::move(condition)};
}

void StepRoutine::Pause::await_suspend(Handle waiting) {
    RunningRoutine& run = *waiting.promise().Run;
    run.Wait = std::move(Wait);
    run.Waiting = true;
}

void StepRoutine::Call::await_suspend(Handle caller) const {
    promise_type& inner = Inner.handle_.promise();
    inner.Caller = caller;
    inner.Run = caller.promise().Run;
    // The inner frame is still suspended at its start; from here on it is the one to resume, not
    // the caller.
    inner.Run->Innermost = Inner.handle_;
}

void StepRoutine::Call::await_resume() const {
    // A failure in the awaited routine surfaces at the caller's co_await. An empty routine has no
    // promise to ask.
    if (Inner.handle_ && Inner.handle_.promise().Failure) std::rethrow_exception(Inner.handle_.promise().Failure);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->Ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->End();
}

}  // namespace tavo
