/*
 * Runs work on threads in two lanes, one parallel and one strictly in order, and brings the
 * results back to the main thread. Each job posts its follow-up or its exception to a shared
 * queue, which DeliverResults empties.
 */
#include "engine/time/background.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace tavo {
namespace {

constexpr int kParallelWorkers = 3;

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex_);
    actions_.push_back(std::move(action));
}

std::vector<std::function<void()>> MainThreadQueue::Take() {
    const std::scoped_lock lock(mutex_);
    // The list is taken whole, so actions run without the lock and may post again; that waits for
    // the next Take.
    return std::exchange(actions_, {});
}

struct Background::Workers {
    explicit Workers(int count) {
        for (int i = 0; i < count; ++i) Threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }

    void Add(std::function<void()> job) {
        const std::scoped_lock lock(Mutex);
        Jobs.push_back(std::move(job));
        ++Unfinished;
        // Idle workers and WaitUntilIdle share this condition, so waking just one could wake the
        // wrong one.
        Changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(Mutex);
        Changed.wait(lock, [this] { return Unfinished == 0; });
    }

    /// Ends only when asked to and nothing is queued.
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(Mutex);
        while (Changed.wait(lock, stop, [this] { return !Jobs.empty(); })) {
            std::function<void()> job = std::move(Jobs.front());
            Jobs.pop_front();
            lock.unlock();
            // The job is destroyed with this statement, so its captures are gone before it counts
            // as finished.
            std::exchange(job, {})();
            lock.lock();
            --Unfinished;
            Changed.notify_all();
        }
    }

    std::mutex Mutex;
    std::condition_variable_any Changed;
    std::deque<std::function<void()>> Jobs;
    int Unfinished = 0;
    std::vector<std::jthread> Threads;  ///< Last, so that they are joined first.
};

Background::Background() = default;
// Defined here because destroying the pools needs the complete Workers type.
Background::~Background() = default;

void Background::WaitUntilIdle() {
    if (parallel_) parallel_->WaitUntilIdle();
    if (inOrder_) inOrder_->WaitUntilIdle();
}

void Background::Enqueue(Lane lane, std::function<void()> work, std::function<void()> done) {
    std::unique_ptr<Workers>& workers = lane == Lane::Parallel ? parallel_ : inOrder_;
    // Threads start with a lane's first job; a single one keeps the order.
    if (!workers) workers = std::make_unique<Workers>(lane == Lane::Parallel ? kParallelWorkers : 1);
    workers->Add([results = results_, work = std::move(work), done = std::move(done)]() mutable {
        try {
            work();
            if (done) results->Post(std::move(done));
        } catch (...) {
            results->Post([failure = std::current_exception()] { std::rethrow_exception(failure); });
        }
    });
}

void Background::DeliverResults() {
    for (const auto& action : results_->Take()) action();
}

void Background::Shutdown() {
    // Joining the workers first lets queued jobs finish, so the last Take also discards what they
    // post.
    parallel_.reset();
    inOrder_.reset();
    results_->Take();
}

}  // namespace tavo
