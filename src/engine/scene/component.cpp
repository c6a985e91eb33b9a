/*
 * Carries a component through creation, running and destruction. Changes to its enabled flag, its
 * object's activity or its destroyed flag end in Reconcile, which compares them with what has been
 * done so far and calls the hooks still due.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/time/routine_runner.h"

namespace tavo {

int Component::NextKindIndex() {
    static std::atomic<int> next = 0;
    const int index = next++;
    return index < kMostKinds ? index : -1;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) Reconcile();
}

void Component::Destroy() {
    EngineState<Scenes>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(StepRoutine routine) {
    if (destroyed_ || !object_->IsActive()) {
        Log::Warning("A step routine was not started: '{}' is inactive", object_->Path());
        return {};
    }
    // Set before the start, because the routine runs at once and may switch its object off;
    // StopAllRoutines does nothing without this flag.
    hasRoutines_ = true;
    return EngineState<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) EngineState<RoutineRunner>().StopAllOf(*this);
}

void Component::Reconcile() {
    // A hook may switch the object or the component again, so the flags are read anew after each.
    const auto alive = [this] { return !destroyed_ && object_->IsActive(); };
    if (!alive()) StopAllRoutines();
    if (alive() && !created_) {
        created_ = true;
        awaitsFirstActive_ = kind_->HasFirstActive;
        OnCreate();
    }
    if (running_ == (alive() && enabled_)) return;

    // Flipped before the hook runs: if OnEnable calls SetEnabled(false), the nested call finds
    // running_ true, takes the component off the schedule and calls OnDisable once.
    running_ = !running_;
    if (running_) {
        EngineState<ComponentSchedule>().Add(*this);
        OnEnable();
    } else {
        EngineState<ComponentSchedule>().Remove(*this);
        OnDisable();
    }
}

void Component::BeginDestruction() {
    destroyed_ = true;
    Reconcile();
}

void Component::FinishDestruction() {
    if (std::exchange(created_, false)) OnDestroy();
}

}  // namespace tavo
