/*
 * Keeps one three-step setting for resources and one for the crafting queue. A press moves the
 * stored mode on, redraws both buttons from the store and explains the new mode in a hint.
 */
#include "base/constants.h"
#include "engine/platform/local_settings.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

/// When the player wants to be told of something; stored as two flags.
struct NotificationChoice {
    // The numbers matter: Cycle counts through them, and ShowOn turns them into fills of 0, 0.5
    // and 1.
    enum Mode { Off = 0, Any = 1, All = 2 };

    std::string_view AnyKey;
    std::string_view AllKey;

    Mode Read() const {
        if (LocalSettings::GetInt(AllKey, 1) == 1) return All;
        return LocalSettings::GetInt(AnyKey, 0) == 1 ? Any : Off;
    }

    Mode Cycle() const {
        // Off leads to Any, Any to All, and All to (2 + 1) % 3 = 0, which is Off. Both flags are
        // written each time, because an unset AllKey reads as All.
        const auto next = static_cast<Mode>((Read() + 1) % (All + 1));
        LocalSettings::SetInt(AnyKey, next == Any ? 1 : 0);
        LocalSettings::SetInt(AllKey, next == All ? 1 : 0);
        return next;
    }

    void ShowOn(const Ref<ui::Image>& fill) const {
        if (fill) fill->FillAmount = static_cast<float>(Read()) / static_cast<float>(All);
    }
};

namespace Keys = Constants::Prefs::Notifications;
constexpr NotificationChoice kResourcesChoice{Keys::ResourcesNotificationAny, Keys::ResourcesNotificationAll};
constexpr NotificationChoice kCraftingChoice{Keys::CraftingNotificationAny, Keys::CraftingNotificationAll};

}  // namespace

void UiManager::CheckNotificationButtons() const {
    kResourcesChoice.ShowOn(Widgets().ResourceNotifyFillImage);
    kCraftingChoice.ShowOn(Widgets().CraftingNotifyFillImage);
}

void UiManager::OnResourceNotify() {
    const int mode = kResourcesChoice.Cycle();
    // Reads the mode back from LocalSettings, so it has to follow Cycle.
    CheckNotificationButtons();
    if (Hints) Hints->ShowResourceNotificationInfo(mode, SearchFor(&IngameUiLayout::ResourceNotifyButton));
}

void UiManager::OnCraftingQueueNotify() {
    const int mode = kCraftingChoice.Cycle();
    CheckNotificationButtons();
    if (Hints) Hints->ShowCraftingQueueNotificationInfo(mode, SearchFor(&IngameUiLayout::CraftingNotifyButton));
}

}  // namespace tavo
