#pragma once

namespace tavo {

struct TownScene;

/// Makes the lobby and the battle loadable, and adds what must outlast both.
void AddArena(const TownScene& town);

}  // namespace tavo
