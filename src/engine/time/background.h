#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/engine.h"

namespace tavo {

/// Hands actions from any thread to the main thread, which runs them early in its next frame. It may outlive the
/// engine; what is posted then is never run.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);

private:
    friend class Background;

    std::vector<std::function<void()>> Take();

    std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

/// The worker threads. Reached through EngineState. Work must not touch the engine or the scene, and all of it is
/// finished before the engine is gone.
class Background {
public:
    Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    ~Background();

    /// Runs `work` on a worker, then `done` with its result on the main thread. What `work` throws is thrown there.
    template <class Work, class Done>
    void Run(Work work, Done done) {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            Enqueue(Lane::Parallel, std::move(work), std::move(done));
        } else {
            auto result = std::make_shared<std::optional<Result>>();
            Enqueue(
                Lane::Parallel, [result, work = std::move(work)]() mutable { result->emplace(work()); },
                [result, done = std::move(done)]() mutable { done(std::move(**result)); });
        }
    }

    /// Runs `work` after all earlier work given here has finished: for writing files.
    void RunInOrder(std::function<void()> work) { Enqueue(Lane::InOrder, std::move(work), {}); }

    const std::shared_ptr<MainThreadQueue>& MainThread() const { return results_; }

    /// Blocks until no work is queued or running; the results still arrive with the next frame.
    void WaitUntilIdle();

private:
    friend class Engine;
    enum class Lane { Parallel, InOrder };
    struct Workers;

    void Enqueue(Lane lane, std::function<void()> work, std::function<void()> done);
    void DeliverResults();
    void Shutdown();

    std::shared_ptr<MainThreadQueue> results_ = std::make_shared<MainThreadQueue>();
    std::unique_ptr<Workers> parallel_;
    std::unique_ptr<Workers> inOrder_;
};

}  // namespace tavo
