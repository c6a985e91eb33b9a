#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

namespace tavo {

class Referable;

namespace detail {

/// Shared by a Referable and its Refs; outlives the former.
struct Lifeline {
    Referable* Target = nullptr;
};

/// While an object tree is being copied: the lifeline of each original's copy.
using LifelineMap = std::unordered_map<const Lifeline*, std::shared_ptr<Lifeline>>;
inline thread_local constinit const LifelineMap* copyInProgress = nullptr;

/// `lifeline` itself, or that of its target's copy while one is being made.
std::shared_ptr<Lifeline> FollowCopy(const std::shared_ptr<Lifeline>& lifeline);

}  // namespace detail

/// Base of everything that a Ref can point at. It must not move in memory.
class Referable {
public:
    Referable() : lifeline_(std::make_shared<detail::Lifeline>(detail::Lifeline{this})) {}
    Referable(const Referable& original);
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { ExpireRefs(); }

protected:
    /// Makes every Ref read as none ahead of the destructor.
    void ExpireRefs() { lifeline_->Target = nullptr; }

private:
    template <class T>
    friend class Ref;
    friend class ObjectCopier;

    std::shared_ptr<detail::Lifeline> lifeline_;
};

/// A reference that does not own its target and reads as none once that is destroyed. `T` may be an interface that
/// the target implements. In a copy of an object tree, a Ref to something inside the tree points at its copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Referable> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) {
        if (!target) return;
        lifeline_ = static_cast<const Referable*>(target)->lifeline_;
        PointAt(target);
    }

    template <std::derived_from<Referable> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) {
        if (!other) return;
        lifeline_ = other.lifeline_;
        PointAt(other.Get());
    }

    Ref(const Ref& other) : lifeline_(detail::FollowCopy(other.lifeline_)), offset_(other.offset_) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;

    T* Get() const {
        if (!lifeline_ || !lifeline_->Target) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(lifeline_->Target) + offset_);
    }
    T& operator*() const {
        assert(Get() && "the target of this Ref is gone");
        return *Get();
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    void PointAt(const T* target) {
        offset_ = reinterpret_cast<const std::byte*>(target) - reinterpret_cast<const std::byte*>(lifeline_->Target);
    }

    std::shared_ptr<detail::Lifeline> lifeline_;
    std::ptrdiff_t offset_ = 0;  ///< From the Referable to the T within the same object; the same in a copy.
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

/// A callback that runs `action(target, bound..., arguments...)`, and nothing once the target is gone. `target` is a
/// pointer, a reference or a Ref; `action` a member function or a lambda that takes the target first.
///
///     button.OnClick.Add(WeakBind(this, &Shop::Buy, itemId));
///     Tween::DelayedCall(2, WeakBind(this, [](Toast& toast) { toast.Hide(); }));
template <class Target, class Action, class... Bound>
auto WeakBind(Target&& target, Action action, Bound... bound) {
    return [ref = Ref(target), action = std::move(action), ... bound = std::move(bound)](auto&&... arguments) {
        if (ref) std::invoke(action, *ref, bound..., std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace tavo
