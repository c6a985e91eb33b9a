#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "engine/core/ref.h"

namespace tavo {

/// Names one listener of an Event.
enum class ListenerId : uint64_t { None };

/// A list of listeners, called in the order they were added. Listeners may come and go, and the event itself may be
/// destroyed, while it fires; one added meanwhile is first called the next time. A copy has no listeners.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    ListenerId Add(Listener listener) { return Append({.Call = std::move(listener)}); }

    /// Listens for as long as `owner` lives; the arguments are those of WeakBind.
    template <class Owner, class Action, class... Bound>
    ListenerId Add(Owner&& owner, Action action, Bound... bound) {
        return Append(
            {.Call = WeakBind(owner, std::move(action), std::move(bound)...), .Owner = Ref(owner), .Owned = true});
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Entry& entry) { return entry.Id == id; });
    }

    /// Removes the listeners that were added with `owner`.
    void RemoveOwnedBy(const Referable* owner) {
        RemoveIf([owner](const Entry& entry) { return entry.Owned && entry.Owner == owner; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasListeners() const { return state_ && !std::ranges::all_of(state_->Entries, &Entry::IsGone); }

    void operator()(Args... arguments) const {
        if (!state_) return;
        const Firing firing(state_);
        const ListenerId newest = firing.Shared->Newest;
        for (const Entry& entry : firing.Shared->Entries) {
            if (entry.Id > newest) break;
            if (!entry.IsGone()) entry.Call(arguments...);
        }
    }

private:
    struct Entry {
        Listener Call;
        Ref<const Referable> Owner;
        bool Owned = false;
        bool Removed = false;
        ListenerId Id = ListenerId::None;

        bool IsGone() const { return Removed || (Owned && !Owner); }
    };

    struct State {
        std::list<Entry> Entries;
        ListenerId Newest = ListenerId::None;
        int FiringDepth = 0;

        void Sweep() {
            if (FiringDepth == 0) Entries.remove_if([](const Entry& entry) { return entry.IsGone(); });
        }
    };

    /// Keeps the entries in place while they are being called.
    struct Firing {
        explicit Firing(std::shared_ptr<State> state) : Shared(std::move(state)) { ++Shared->FiringDepth; }
        Firing(const Firing&) = delete;
        Firing& operator=(const Firing&) = delete;
        ~Firing() {
            --Shared->FiringDepth;
            Shared->Sweep();
        }

        std::shared_ptr<State> Shared;
    };

    ListenerId Append(Entry entry) {
        if (!state_) state_ = std::make_shared<State>();
        entry.Id = state_->Newest = ListenerId{static_cast<uint64_t>(state_->Newest) + 1};
        state_->Entries.push_back(std::move(entry));
        return state_->Newest;
    }

    void RemoveIf(const auto& matches) {
        if (!state_) return;
        for (Entry& entry : state_->Entries) entry.Removed = entry.Removed || matches(entry);
        state_->Sweep();
    }

    std::shared_ptr<State> state_;
};

}  // namespace tavo
