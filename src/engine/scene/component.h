#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/time/step_routine.h"

namespace tavo {

class SceneObject;

/// A piece of behaviour or data, owned by a scene object. Override the hooks publicly: SceneObject::Add looks at which
/// are overridden, so that a component costs nothing in the frames it has no use for.
class Component : public Referable {
public:
    Component() = default;
    /// For copies of live objects: the copy has not been created yet.
    Component(const Component& original)
        : Referable(original), kind_(original.kind_), kindIndex_(original.kindIndex_), enabled_(original.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *object_; }

    /// This component as a `T`, or none, as dynamic_cast finds it. That a class is not a `T` is learned once, so that
    /// asking every component of an object for one costs a look-up each.
    template <class T>
    T* Cast() {
        using Plain = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Plain, Component>) {
            return this;
        } else if (kindIndex_ < 0) {
            return dynamic_cast<T*>(this);
        } else {
            std::atomic<uint8_t>& known = knownAs_<Plain>[static_cast<size_t>(kindIndex_)];
            const uint8_t was = known.load(std::memory_order_relaxed);
            if (was == kIsNot) return nullptr;
            T* match = dynamic_cast<T*>(this);
            if (was == kUnknown) known.store(match ? kIs : kIsNot, std::memory_order_relaxed);
            return match;
        }
    }
    template <class T>
    const T* Cast() const {
        return const_cast<Component*>(this)->Cast<const T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    /// Removes this component, but not its object, at the end of the frame.
    void Destroy();

    /// Runs `routine` at once up to its first wait. It ends when the object turns inactive or the component is
    /// destroyed, so it may use `this`; on an inactive object it does not start.
    RoutineHandle StartRoutine(StepRoutine routine);
    void StopAllRoutines();

    /// Once, when the object is first active, enabled or not. A scene or template has set every field by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame.
    virtual void OnFirstActive() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// The game is about to end; everything still exists.
    virtual void OnQuit() {}
    /// Only after OnCreate. Objects destroyed together with this one still exist.
    virtual void OnDestroy() {}

    /// The object or one above it moved; called once until the world placement is read again.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    /// A direct child came, went, changed places or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class ComponentSchedule;
    friend class ObjectCopier;
    friend class SceneObject;
    friend class Scenes;

    /// What the engine knows of a component's class.
    struct Kind {
        bool HasFirstActive;
        bool HasFrame;
        bool HasAfterFrame;
        std::unique_ptr<Component> (*Copy)(const Component&);  ///< Yields none for a class that cannot be copied.
        int (*Index)();  ///< Its place among the classes seen so far, or -1 past kMostKinds.
    };

    /// More classes of component than the game has; any further are cast each time.
    static constexpr int kMostKinds = 1024;
    enum : uint8_t { kUnknown, kIs, kIsNot };
    /// For each class of component, by its index, whether it is a `T`: facts of the program rather than of a game, so
    /// they are statics and hold for every game that the process starts.
    template <class T>
    static inline std::array<std::atomic<uint8_t>, kMostKinds> knownAs_{};

    static int NextKindIndex();
    template <class T>
    static int KindIndex() {
        static const int index = NextKindIndex();
        return index;
    }

    template <class T>
    static constexpr Kind kKindOf{
        .HasFirstActive = !std::is_same_v<decltype(&T::OnFirstActive), void (Component::*)()>,
        .HasFrame = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>,
        .HasAfterFrame = !std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>,
        .Copy = []([[maybe_unused]] const Component& original) -> std::unique_ptr<Component> {
            if constexpr (std::is_copy_constructible_v<T>) {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
            } else {
                return nullptr;
            }
        },
        .Index = &KindIndex<T>,
    };

    /// Calls the hooks that bring the component in line with its flags and its object.
    void Reconcile();
    void BeginDestruction();
    void FinishDestruction();

    SceneObject* object_ = nullptr;
    const Kind* kind_ = nullptr;
    int kindIndex_ = -1;  ///< None until the object adopts it.
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool awaitsFirstActive_ = false;
    bool hasRoutines_ = false;
    bool destroyed_ = false;
};

/// A second base for a component that owns something uncopyable inside a container, which the compiler cannot see.
/// Copies of its object are made without it.
struct NotCopied {
    NotCopied() = default;
    NotCopied(const NotCopied&) = delete;
    NotCopied& operator=(const NotCopied&) = delete;
    ~NotCopied() = default;
};

}  // namespace tavo
