// BuildingsBehaviour: set-up, construction and selection.
#include "town/buildings/buildings_behaviour.h"

#include "base/server_time.h"
#include "engine/core/numbers.h"
#include "engine/input/selectable.h"
#include "engine/physics/collider.h"
#include "engine/render/components/camera.h"
#include "town/buildings/buildings_manager.h"
#include "town/buildings/footprint.h"

namespace tavo {

void BuildingsBehaviour::Init() {
    // Called on first activation and again at each selection. Without data it leaves `inited_`
    // unset, so a later call can still do the work.
    if (inited_ || !BuildingData.OriginalBuildingData) return;
    inited_ = true;
    TargetCamera = Camera::Main();
    if (Record().XSize) {
        // The collider comes first, as FitFootprint returns early without one and would fetch no
        // tiles.
        collider_ = Object().Add<BoxCollider>();
        FitFootprint();
        AlignRotation();
        SetTimers();
    }
    ScreenDepth.Depth = Object().Position().y;
    LastPos = Object().Position();
    ChangeColor();
    // Fetched last, so the rotation and paint above do not each recapture the impostor during
    // set-up.
    ImposterLOD = Object().Get<BuildingBillboard>();
}

Vector2Int BuildingsBehaviour::FootprintSize() const {
    return WorldFootprint(Record());
}

void BuildingsBehaviour::FitFootprint() {
    BuildingsManager* manager = BuildingsManager::Existing();
    if (!collider_ || !manager) return;
    const Vector2Int size = FootprintSize();
    collider_->Size = Vector3(size.x, 1, size.y);
    BuildingTileHolder = manager->GetTiles(size);
}

void BuildingsBehaviour::AlignRotation() const {
    const Quaternion rotation = RotationOf(Record().Orientation);
    if (PartsHolder) PartsHolder->SetRotation(rotation);
    // The scaffold hangs from the building's object and not from PartsHolder, so it has to be
    // turned separately.
    if (UnderConstructionSpawn) UnderConstructionSpawn->SetRotation(rotation);
    UpdateImpostor();
}

BuildingState BuildingsBehaviour::StateOf(const KeshServer::Building& placed) {
    // The second of completion still counts as unfinished: with a time of 100, the building is
    // under construction at 100 and built at 101. No time at all means built.
    const bool unfinished = placed.CompletionTS && *placed.CompletionTS >= KeshServer::Utilities::GetCurrentTS();
    return unfinished ? BuildingState::UnderConstruction : BuildingState::Built;
}

void BuildingsBehaviour::Refresh(const KeshServer::Building& placed) {
    // Until a move is answered it must stay cancellable, since a dropped connection loses the reply.
    if (!Relocating) State = StateOf(placed);
    // A map that says nothing of the bonus leaves the known one in place.
    if (placed.DirovBonus) Record().DirovBonus = placed.DirovBonus;
    OnDataUpdated();
    OnStateChanged();
    // A map that arrives in the last second puts the scaffold up again after the timer has taken it down.
    if (inited_ && State == BuildingState::UnderConstruction) SetTimers();
}

void BuildingsBehaviour::SetTimers() {
    // A running timer is kept. The second test also makes sure that CompletionTS has a value
    // before the next line dereferences it.
    if (constructionTimer_.IsPlaying() || StateOf(Record()) != BuildingState::UnderConstruction) return;
    // Fires a second early: with 10 seconds left it waits 9. With none left this gives -1, which
    // is raised to 0 below. The subtraction saturates, so an extreme time cannot overflow.
    const int64_t seconds = SaturatingSubtract(*Record().CompletionTS, KeshServer::Utilities::GetCurrentTS()) - 1;
    constructionTimer_ = Tween::DelayedCall(static_cast<float>(std::max<int64_t>(seconds, 0)),
                                            WeakBind(this, &BuildingsBehaviour::ConstructionComplete))
                             .BindTo(this);
}

void BuildingsBehaviour::ConstructionComplete() {
    // Puts a building on the move back in its place. IsBeingMoved implies Relocating, so this
    // cancels the move and does not destroy the building.
    if (IsBeingMoved()) CancelBuilding();
    State = BuildingState::Built;
    Deselect();
    OnStateChanged();
}

void BuildingsBehaviour::OnStateChanged() {
    // During a move the scaffold stays as it was, shown or not.
    if (State == BuildingState::Design) return;
    const bool unfinished = State == BuildingState::UnderConstruction;
    // Made once, on first need, with the parts' present turn; afterwards it is just switched on
    // and off.
    if (unfinished && !UnderConstructionSpawn && UnderConstructionPrefb) {
        UnderConstructionSpawn = UnderConstructionPrefb.Instantiate(&Object());
        UnderConstructionSpawn->SetLocal(Vector3(0), PartsHolder ? PartsHolder->LocalRotation() : kNoRotation,
                                         Vector3(UnderConstructionScale));
    }
    if (UnderConstructionSpawn) UnderConstructionSpawn->SetActive(unfinished);
}

void BuildingsBehaviour::OnDataUpdated() {
    WorldInterface* ui = BuildingsManager::ConnectedInterface();
    if (ui && KeshServer::OrEmpty(Record().DirovBonus).CrystalsForGathering != 0) ui->OnDirovReady(*this);
}

void BuildingsBehaviour::ForceInitImpostor() {
    // Marked as done even if there is no billboard, so later calls return at once.
    if (std::exchange(ImpostorInited, true)) return;
    // An object that was spawned while the town was hidden has not been set up yet.
    if (auto* billboard = Object().Get<BuildingBillboard>()) billboard->ForceInit();
}

void BuildingsBehaviour::UpdateImpostor() const {
    if (!ImposterLOD) return;
    ImposterLOD->Recapture();
    ImposterLOD->RefreshSettings();
}

void BuildingsBehaviour::OnSelect() {
    // A building can be selected before its first activation, and what follows needs its tiles and
    // camera.
    Init();
    Selected = true;
    if (ImposterLOD && ImpostorInited) ImposterLOD->SetSuspended(true);
    if (State == BuildingState::Design) {
        SettleOnCells();
        // Shows the red and green tiles on all cells, so CheckTiles must follow to leave one
        // colour per cell. It also needs DesignUI to be set to reach the Build button.
        ShowHideDesignUI(true);
        CheckTiles();
    } else {
        ShowHideTiles(true);
        ShowHideInfo(true);
    }
}

void BuildingsBehaviour::OnDeselect() {
    Selected = false;
    if (ImposterLOD && ImpostorInited) ImposterLOD->SetSuspended(false);
    if (State == BuildingState::Design) {
        ShowHideDesignUI(false);
        // Deselecting during placement counts as a cancel: a preview is destroyed, and a moved
        // building goes back.
        CancelBuilding();
    } else {
        ShowHideTiles(false);
        ShowHideInfo(false);
        // Drops a paint preview that was not stored.
        ChangeColor();
    }
}

void BuildingsBehaviour::Deselect() const {
    // Goes through the Selectable, so that the input side lets go of the building too.
    if (auto* selectable = Object().Get<Selectable>()) selectable->Deselect();
}

void BuildingsBehaviour::ShowHideTiles(bool show) const {
    if (!BuildingTileHolder) return;
    // The manager hands out tiles by size, so they are brought under this building before they
    // show.
    BuildingTileHolder->MoveTo(Object().Position());
    BuildingTileHolder->ShowAll(TileColor::Blue, show);
}

void BuildingsBehaviour::ShowHidBuildTiles(bool show) const {
    if (!BuildingTileHolder) return;
    BuildingTileHolder->ShowAll(TileColor::Red, show);
    BuildingTileHolder->ShowAll(TileColor::Green, show);
}

void BuildingsBehaviour::ShowHideInfo(bool show) {
    if (WorldInterface* ui = BuildingsManager::ConnectedInterface()) {
        ui->PlacedBuildingInfo(show, Object(), State, BuildingData, *this);
    }
}

void BuildingsBehaviour::ShowHideDesignUI(bool show) {
    WorldInterface* ui = BuildingsManager::ConnectedInterface();
    if (ui && !show) ui->ReleaseBuildingPlacementUI();
    // Without a connected interface this is null, and so are both panels; FollowWithPanels then
    // does nothing.
    DesignUI = ui && show ? ui->GetBuildingPlacementUI(*this) : nullptr;
    PlacementPanel = DesignUI ? DesignUI->Find("Placement") : nullptr;
    ConfirmationPanel = DesignUI ? DesignUI->Find("ConfirmationPanel") : nullptr;
    // The handle goes with the controls, and cannot report its release any more.
    if (!show) Dragging = false;
    // Frame updates are needed while the controls show. OnAfterFrame switches them off again once
    // DesignUI is gone and no drag is on.
    if (show) SetEnabled(true);
    ShowHidBuildTiles(show);
}

}  // namespace tavo
