/*
 * Runs the town interface from two sides: every frame brings the layout in line with the screen's
 * orientation, and every server message ends in a refresh through UpdateUi. The chosen state is
 * shared by both layouts, so a turn of the screen also refreshes everything for the one that comes
 * up. Frames do nothing until Landscape is set.
 */
#include "town_ui/ui_manager.h"

#include "core/settings/settings_manager.h"
#include "engine/render/components/camera.h"
#include "protocol/messages/responses.h"

namespace tavo {

void UiManager::Init() {
    TargetCamera = Camera::Main();
    UiHelper::Init(*this);
}

void UiManager::OnFrame() {
    if (!Landscape) return;
    FollowOrientation();
    ShowQueueTotals();
    CheckOpenPanels();
    SetShown(Widgets().Counters, TavoSceneManager::Instance()->ActiveScene != TavoScenes::ArenaDungeon1);
}

void UiManager::FollowOrientation() {
    const bool landscape = KeshServer::Utilities::IsLandscape();
    SetShown(Landscape, landscape);
    SetShown(Portrait, !landscape);
    // Upright, the map has the upper half of the screen and a panel the lower.
    if (TargetCamera) TargetCamera->Viewport = {Vector2(0, landscape ? 0 : 0.5f), Vector2(1)};

    const IngameUiLayout& widgets = Widgets();
    // The new orientation is stored before the catch-up runs, which happens only in the frame of a
    // turn. IsLandscape starts as true, so a first frame held upright counts as a turn.
    if (std::exchange(IsLandscape, landscape) != landscape) CatchUpAfterTurn();
    if (landscape || !widgets.WorkshopPanel) return;
    // Upright, the lower half is kept for a panel: with none of these three open, the workshop
    // fills it.
    if (IsOpen(widgets.WorkshopPanel) || IsOpen(widgets.BuilderPanel) || IsOpen(widgets.AHPanel)) return;
    SetShown(widgets.WorkshopPanel, true);
    RefreshWorkshop();
    CheckNotificationButtons();
}

void UiManager::CatchUpAfterTurn() {
    const IngameUiLayout& widgets = Widgets();
    UpdateUi(true);
    CatchUpWorkshopPopUps();
    CatchUpMarket();
    if (IsOpen(widgets.AvatarSelection)) PopulateAvatarSelection();
    if (IsOpen(widgets.AvatarConfirmation)) FillAvatarConfirmation();
    if (IsOpen(widgets.SettingsPanel)) SettingsManager::Instance()->PopulateSettings();
}

void UiManager::OnMessage(const KeshServer::MessagePtr& message) {
    using namespace KeshServer;
    if (const auto update = As<DataUpdate>(message)) {
        if (update->Inventory) LastResTimestamp = update->Inventory->LastProcessingTime;
        const auto& levelDetails = OrEmpty(update->LoggedUser).LevelDets;
        // Compared with the last level taken in, so updates that repeat level 7 call OnLevelUp
        // once. A level of -1 is stored but not announced.
        if (update->LoggedUser && levelDetails && levelDetails->Level != CurrentLevel) {
            CurrentLevel = levelDetails->Level;
            if (CurrentLevel != -1) OnLevelUp();
        }
    }
    UpdateUi(false);
    if (const auto error = As<ErrorResponse>(message)) HandleError(*error);
}

void UiManager::UpdateUi(bool instant) {
    RefreshPlayer(instant);
    RefreshResources(instant);
    RefreshPopulation();
    RefreshHourglass();
    RefreshBadges();

    RefreshProfile();
    RefreshWorkshop();
    CopyAvailableBuildings();
    RefreshQuests();
    RefreshMarket();

    CheckNotificationButtons();
    SetSelectedTab();
}

}  // namespace tavo
