#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tavo {

struct RunningRoutine;

/// What a step routine can `co_await`. Every wait lasts at least until the next frame, except WaitEndOfFrame and a
/// WaitUntil whose condition already holds.
struct RoutineWait {
    int64_t Frame = 0;  ///< The earliest frame to go on in.
    double GameTime = 0;
    double RealTime = 0;
    bool AtEndOfFrame = false;
    std::function<bool()> Condition;
};

RoutineWait WaitFrames(int frames);
inline RoutineWait NextFrame() {
    return WaitFrames(1);
}
RoutineWait WaitSeconds(float gameSeconds);
RoutineWait WaitRealSeconds(float realSeconds);
RoutineWait WaitEndOfFrame();
RoutineWait WaitUntil(std::function<bool()> condition);

/// A coroutine that a component runs a step at a time (Component::StartRoutine). It may await a RoutineWait or another
/// StepRoutine. Take its parameters by value: references do not survive the first wait.
///
///     StepRoutine Toast::Show(std::string text) {
///         label_->SetText(text);
///         co_await WaitSeconds(2);
///         Object().SetActive(false);
///     }
class [[nodiscard]] StepRoutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    StepRoutine() = default;
    StepRoutine(StepRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    StepRoutine& operator=(StepRoutine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~StepRoutine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineRunner;
    struct Pause;
    struct Call;

    explicit StepRoutine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct StepRoutine::Pause {
    RoutineWait Wait;

    bool await_ready() const { return Wait.Condition && Wait.Condition(); }
    void await_suspend(Handle waiting);
    void await_resume() const {}
};

struct StepRoutine::Call {
    StepRoutine Inner;

    bool await_ready() const { return !Inner.handle_; }
    void await_suspend(Handle caller) const;
    void await_resume() const;
};

struct StepRoutine::promise_type {
    RunningRoutine* Run = nullptr;
    Handle Caller;
    std::exception_ptr Failure;

    StepRoutine get_return_object() { return StepRoutine(Handle::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    static Pause await_transform(RoutineWait wait) { return {std::move(wait)}; }
    static Call await_transform(StepRoutine inner) { return {std::move(inner)}; }
};

/// Names a started routine; harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace tavo
