#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavo {

/// Work that finishes in a later frame, such as a scene load. Copies share the one state. Main thread only.
class AsyncOperation {
public:
    bool IsDone() const { return state_->Done; }
    bool Succeeded() const { return state_->Succeeded; }

    /// Calls `listener` with the outcome when the work is done; at once if it already is.
    void OnCompleted(std::function<void(bool succeeded)> listener) const {
        if (IsDone()) {
            listener(Succeeded());
        } else {
            state_->Listeners.push_back(std::move(listener));
        }
    }

    void Complete(bool succeeded) const {
        const std::shared_ptr<State> state = state_;
        state->Done = true;
        state->Succeeded = succeeded;
        for (const auto& listener : std::exchange(state->Listeners, {})) listener(succeeded);
    }

private:
    struct State {
        bool Done = false;
        bool Succeeded = false;
        std::vector<std::function<void(bool)>> Listeners;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tavo
