#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tavo {

class CharacterBehaviour;

using Fighter = Ref<CharacterBehaviour>;
/// One side of a battle, its dead included. All fighters of a battle leave the scene together.
using Team = std::vector<Fighter>;

Team Living(const Team& team);
/// The living at most `radius` from `centre`.
Team LivingWithin(const Team& team, Vector3 centre, float radius);
/// None of an empty team.
Fighter RandomOf(const Team& team);

}  // namespace tavo
