#include "core/hub/static_manager.h"
#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::RefreshQuests() {
    KeshServer::ReplaceIfPresent(Quests, StaticManager::Instance()->Quests);
}

}  // namespace tavo
