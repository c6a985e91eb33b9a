/*
 * Keeps the one object that has the focus and tells its handlers when they gain or lose it. A
 * check in each Layout phase clears the focus once its holder is no longer active.
 */
#include "engine/ui/pointer/focus.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/ui/pointer/handler_set.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace tavo::ui {
namespace {

struct FocusState : Referable {
    FocusState() { Engine::Current().On(FramePhase::Layout).Add(this, &FocusState::DropIfHidden); }

    void DropIfHidden() const {
        if (Holder && !Holder->IsActive()) SetFocus(nullptr);
    }

    Ref<SceneObject> Holder;
};

}  // namespace

SceneObject* Focus() {
    return EngineState<FocusState>().Holder.Get();
}

void SetFocus(SceneObject* object) {
    Ref<SceneObject>& holder = EngineState<FocusState>().Holder;
    if (holder == object) return;
    // The holder changes before anyone is told, so a handler that calls Focus sees the new state,
    // and one that calls SetFocus is not overwritten afterwards.
    const Ref<SceneObject> before = std::exchange(holder, object);
    HandlerSet<FocusHandler>(before.Get()).Tell(&FocusHandler::OnFocusChanged, false);
    // The one that lost it may have passed it on.
    if (holder == object) HandlerSet<FocusHandler>(object).Tell(&FocusHandler::OnFocusChanged, true);
}

}  // namespace tavo::ui
