#pragma once

#include "engine/scene/component.h"

namespace tavo {

/// Marks a hero model that only stands on show.
class ChampionBehaviour final : public Component {};

}  // namespace tavo
