#include "scenes/arena/lobby/class_icons.h"

#include <cctype>

#include "arena/hub/common/record_names.h"
#include "engine/ui/sprites/sprite_library.h"

namespace tavo {

SpritePtr ClassIcon(KeshServer::CharacterClasses heroClass) {
    std::string name = NameOf(heroClass);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return ui::FindSprite("classes/" + name);
}

}  // namespace tavo
