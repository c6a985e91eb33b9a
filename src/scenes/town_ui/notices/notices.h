#pragma once

#include "scenes/town_scene.h"

namespace tavo {

/// What comes up over the whole game: the news, the request for a rating and the placard of the local ads.
void AddNotices(const TownScene& town);

}  // namespace tavo
