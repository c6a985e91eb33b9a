/*
 * Opens and closes the game's panels from one table that pairs each panel with its widget. Opening
 * or closing a main panel first closes the others, while the rest appear over what is there. After
 * the change, the tab buttons are set from which panels are really open. Panels with logic of
 * their own are toggled through their own methods, so that their cleanup runs.
 */
#include "core/settings/settings_manager.h"
#include "engine/ui/fade_group.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

// The widget is a pointer to a member, so one table serves whichever layout is in use.
struct PanelEntry {
    GamePanel Panel;
    Ref<ui::Rectangle> IngameUiLayout::* Widget;
    bool IsMain = false;
};

/// In the order in which they are closed.
constexpr std::array<PanelEntry, 15> kPanels{{
    {GamePanel::Builder, &IngameUiLayout::BuilderPanel, true},
    {GamePanel::QuestPanel, &IngameUiLayout::QuestPanel, true},
    {GamePanel::OrderCancelation, &IngameUiLayout::OrderCancelation},
    {GamePanel::OrderConfrimation, &IngameUiLayout::OrderConfirmation},
    {GamePanel::BuildInfoPanel, &IngameUiLayout::BuildInfoPanel},
    {GamePanel::ChangeNamePanel, &IngameUiLayout::ChangeNamePanel},
    {GamePanel::AvatarSelectionPanel, &IngameUiLayout::AvatarSelection},
    {GamePanel::ProfilePanel, &IngameUiLayout::ProfilePanel, true},
    {GamePanel::Workshop, &IngameUiLayout::WorkshopPanel, true},
    {GamePanel::AuctionHousePanel, &IngameUiLayout::AHPanel, true},
    {GamePanel::SearchOrCraftPanel, &IngameUiLayout::SOCPanel},
    {GamePanel::StorePanel, &IngameUiLayout::StorePanel, true},
    {GamePanel::SettingsPanel, &IngameUiLayout::SettingsPanel, true},
    {GamePanel::BuyAvatarPanel, &IngameUiLayout::AvatarConfirmation},
    {GamePanel::Leaderboard, &IngameUiLayout::LeaderboardPanel, true},
}};

// Gives null for a panel that is not in the table; callers other than TogglePanel check for it.
const PanelEntry* FindPanel(GamePanel panel) {
    const auto entry = std::ranges::find(kPanels, panel, &PanelEntry::Panel);
    return entry == kPanels.end() ? nullptr : &*entry;
}

// A chosen tab is dimmed to half and cannot be clicked. A layout may lack the button, and a button
// may lack a fade group; both are accepted.
void SetTabAvailable(const Ref<ui::Button>& button, bool available) {
    constexpr float kChosenAlpha = 0.5f;
    if (!button) return;
    button->SetInteractable(available);
    if (auto* group = button->Object().GetInChildren<ui::FadeGroup>()) group->Alpha = available ? 1 : kChosenAlpha;
}

}  // namespace

// The number is not checked here. One that matches no table entry opens nothing and only refreshes
// the tabs.
void UiManager::ShowHideWindow(int target) {
    ShowHideWindow(static_cast<GamePanel>(target));
}

void UiManager::ShowHideWindow(GamePanel target) {
    if (const PanelEntry* entry = FindPanel(target)) {
        // The target itself is left alone, so the toggle below still sees its real state and
        // closes it if it was open.
        if (entry->IsMain) CloseAll(target);
        if (TogglePanel(target)) {
            // The leaderboard plays the sound itself.
            const bool sounds =
                entry->IsMain ? target != GamePanel::Leaderboard : target == GamePanel::AvatarSelectionPanel;
            if (sounds) PlaySound(SFXSound::WindowOpen);
            OnPanelOpened(target);
        }
        // Runs on closing too, so the builder's filter is back at 0 either way.
        if (target == GamePanel::Builder) FilterBuildings(0);
    }
    SetSelectedTab();
}

// Returns whether the panel is open afterwards. The panel must be in the table, since the result
// of FindPanel is used unchecked.
bool UiManager::TogglePanel(GamePanel panel) {
    const Ref<ui::Rectangle>& widget = Widgets().*FindPanel(panel)->Widget;
    // Has to happen before the toggle, while the open state still tells closing from opening.
    if (panel == GamePanel::SettingsPanel && IsOpen(widget)) SettingsManager::Instance()->OnClosing();
    switch (panel) {
        case GamePanel::Workshop: ShowHideWorkshop(); break;
        case GamePanel::AuctionHousePanel: ShowHideAuctionHouse(); break;
        case GamePanel::SearchOrCraftPanel: ShowHideSearchOrCraft(); break;
        case GamePanel::StorePanel: ShowHideStorePanel(); break;
        default: ToggleShown(widget);
    }
    // Read back from the widget, because the methods above may do more than flip it.
    return IsOpen(widget);
}

void UiManager::OnPanelOpened(GamePanel panel) {
    switch (panel) {
        case GamePanel::QuestPanel: RefreshQuests(); break;
        case GamePanel::ProfilePanel: PopulateProfilePanel(); break;
        case GamePanel::AvatarSelectionPanel: PopulateAvatarSelection(); break;
        case GamePanel::SettingsPanel: SettingsManager::Instance()->PopulateSettings(); break;
        case GamePanel::Leaderboard: PopulateLeaderboardPanel(); break;
        default: break;
    }
}

// Closes every panel in the table but one; an `except` that is not in the table closes them all.
void UiManager::CloseAll(GamePanel except) {
    // Upright the workshop is always open, and tidying it up hides the builder and the quests.
    const PanelEntry* kept = FindPanel(except);
    const bool keptOpen = kept && IsOpen(Widgets().*kept->Widget);
    for (const PanelEntry& entry : kPanels) {
        if (entry.Panel == except) continue;
        const Ref<ui::Rectangle>& widget = Widgets().*entry.Widget;
        const bool tidiesUp = entry.Panel == GamePanel::Workshop || entry.Panel == GamePanel::AuctionHousePanel ||
                              entry.Panel == GamePanel::SettingsPanel;
        // Most panels can simply be hidden, even if they already are. The three others run code on
        // closing, so they are toggled, and only when open, since a toggle would open a closed
        // one.
        if (!tidiesUp) {
            SetShown(widget, false);
        } else if (IsOpen(widget)) {
            TogglePanel(entry.Panel);
        }
    }
    if (keptOpen) SetShown(Widgets().*kept->Widget, true);
}

// Disables the tab of each open panel. The crafting tab comes last in the upright layout because
// it is worked out from the buttons set before it.
void UiManager::SetSelectedTab() const {
    const IngameUiLayout& widgets = Widgets();
    SetTabAvailable(widgets.TopQuests, !IsOpen(widgets.QuestPanel));
    SetTabAvailable(widgets.TopMarket, !IsOpen(widgets.AHPanel));
    SetTabAvailable(widgets.TopShop, !IsOpen(widgets.StorePanel));
    if (KeshServer::Utilities::IsLandscape()) {
        SetTabAvailable(widgets.TopCrafting, !IsOpen(widgets.WorkshopPanel));
        return;
    }
    SetTabAvailable(widgets.TopBuild, !IsOpen(widgets.BuilderPanel));
    // Upright the workshop is always there, so its button leads back from whatever covers it.
    const auto isChosen = [](const Ref<ui::Button>* button) { return *button && !(*button)->IsInteractable(); };
    const std::array others{&widgets.TopBuild, &widgets.TopQuests, &widgets.TopMarket, &widgets.TopSettings,
                            &widgets.TopShop};
    // With the store open, TopShop is disabled and so the crafting tab is available; with nothing
    // over the workshop it is dimmed. The leaderboard has no button in the list, so its panel is
    // asked directly.
    SetTabAvailable(widgets.TopCrafting, std::ranges::any_of(others, isChosen) || IsOpen(widgets.LeaderboardPanel));
}

// Hides the panels directly, without their closing code and without updating the tabs, which keep
// their state until SetSelectedTab runs.
void UiManager::HideMainPanels() const {
    SetShown(Widgets().WorkshopPanel, false);
    SetShown(Widgets().BuilderPanel, false);
}

}  // namespace tavo
