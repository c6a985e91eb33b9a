#pragma once

#include <functional>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/time/background.h"

namespace tavo {

/// Calls `listener(answer...)` early in the next frame: like a remote service, a stand-in never answers at once.
template <class Listener, class... Answer>
void AnswerLater(Listener listener, Answer... answer) {
    EngineState<Background>().MainThread()->Post(std::bind_front(std::move(listener), std::move(answer)...));
}

}  // namespace tavo
