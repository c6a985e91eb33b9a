#pragma once

#include <memory>
#include <vector>

#include "engine/time/step_routine.h"

namespace tavo {

class Component;

/// A started step routine, which the runner owns: its outermost frame, the one it waits in, and what for.
struct RunningRoutine {
    StepRoutine Outermost;
    StepRoutine::Handle Innermost;
    RoutineWait Wait;
    const Component* Owner = nullptr;
    bool Waiting = false;
    bool Executing = false;
    bool Ended = false;

    /// Frees the coroutine, unless it is the one executing: then that happens at its next wait.
    void End();
};

/// Resumes the step routines, in the order they were started.
class RoutineRunner {
public:
    enum class Pass { Frame, EndOfFrame };

    RoutineHandle Start(const Component& owner, StepRoutine routine);
    void StopAllOf(const Component& owner);
    void Resume(Pass pass);

private:
    static void RunToNextWait(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace tavo
