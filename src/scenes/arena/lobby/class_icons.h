#pragma once

#include "engine/render/sprite.h"
#include "protocol/records/arena_character.h"

namespace tavo {

/// The emblem of one of the nine classes.
SpritePtr ClassIcon(KeshServer::CharacterClasses heroClass);

}  // namespace tavo
