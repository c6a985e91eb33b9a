#pragma once

namespace tavo {

class BattleManager;

/// For development: a drop-down that gives the player's own fighter the skills of any class, and marks that fighter.
void AddBattleAids(BattleManager& battle);

}  // namespace tavo
