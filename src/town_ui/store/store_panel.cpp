#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::ShowHideStorePanel() {
    ToggleShown(Widgets().StorePanel);
}

}  // namespace tavo
