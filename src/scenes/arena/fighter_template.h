#pragma once

#include "engine/scene/object_template.h"

namespace tavo {

/// A hero that can be dressed and has a skill engine. Set its CharacterBehaviour's InMain, then call Init.
ObjectTemplate LobbyHeroTemplate(bool male);

/// The same with all that a battle needs: navigation, missiles, a health bar and floating numbers.
ObjectTemplate FighterTemplate(bool male);

}  // namespace tavo
