#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::PopulateLeaderboardPanel() {
    PlaySound(SFXSound::WindowOpen);
}

}  // namespace tavo
