#pragma once

#include "engine/scene/scene_object.h"

namespace tavo {

/// Gives an object under construction a hero's body and bones, an Animator, a CharacterAnimator with a set for each
/// WeaponFamily, and a CharacterDresser. The hero is about 1.9 tall and faces +z; see docs/heroes.md.
void AddHeroModel(SceneObject& object, bool male);

}  // namespace tavo
