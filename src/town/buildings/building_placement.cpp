// BuildingsBehaviour: placing a new building and moving one that stands.
#include <cmath>

#include "base/constants.h"
#include "core/grid/coordinates.h"
#include "core/settings/sound_manager.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/input/selectable.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/ui/controls/button.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "services/services.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"
#include "town/buildings/footprint.h"
#include "town/camera/screen_pins.h"
#include "town/terrain/terrain_mod.h"

namespace tavo {
namespace {

void PlaySound(SoundManager::SFXSound sound) {
    if (SoundManager* sounds = SoundManager::Existing()) sounds->PlaySFX(sound);
}

/// An odd side centres on a cell, an even one on the line between two. A half goes to the even neighbour.
float Snapped(float position, int side) {
    // A position of 4.2 gives 4.5 for a side of 3 and 4 for a side of 2. Either way the corner,
    // half a side lower, is the whole number 3.
    return std::nearbyint(position) + (side % 2 != 0 ? 0.5f : 0.0f);
}

/// Where the camera shows `world`: the box around its corners.
Rect ScreenBox(const Bounds& world, const Camera& camera) {
    const Vector2 first(camera.WorldToScreenPoint(world.Min));
    // Starts from a real corner, since an empty box at zero would stretch the result to the
    // screen's origin.
    Rect box{first, first};
    for (int corner = 1; corner < 8; ++corner) {
        // The three bits of `corner` choose between Min and Max on each axis: 5 is binary 101 and
        // gives Max.x, Min.y, Max.z. Corner 0 is Min itself, already taken above.
        const Vector3 point{(corner & 1) != 0 ? world.Max.x : world.Min.x,
                            (corner & 2) != 0 ? world.Max.y : world.Min.y,
                            (corner & 4) != 0 ? world.Max.z : world.Min.z};
        const Vector2 screen(camera.WorldToScreenPoint(point));
        box = box.Union({screen, screen});
    }
    return box;
}

}  // namespace

void BuildingsBehaviour::OnAfterFrame() {
    FollowWithPanels();
    if (Dragging) {
        // The order matters: the drag changes LastPos, snapping puts the object there, and the
        // tile check reads the object's position.
        MoveBuildable();
        SnapPosition();
        CheckTiles();
    } else if (!DesignUI) {
        // A town's worth of buildings at rest costs nothing in a frame.
        SetEnabled(false);
    }
}

void BuildingsBehaviour::FollowWithPanels() const {
    if (!PlacementPanel || !ConfirmationPanel || !TargetCamera) return;
    PinAround(*TargetCamera, ScreenBox(ShownBounds(), *TargetCamera), *PlacementPanel, *ConfirmationPanel);
}

Bounds BuildingsBehaviour::ShownBounds() const {
    const Vector3 place = Object().Position();
    const Vector2 half = Vector2(FootprintSize()) * 0.5f;
    Bounds shown;
    for (MeshRenderer* mesh : Object().GetAllInChildren<MeshRenderer>()) shown.Include(mesh->WorldBounds());
    // Without meshes the box becomes the single point where the building stands, so the clipping
    // below starts from valid bounds.
    if (shown.IsEmpty()) shown.Include(place);
    // Clips to the footprint along x and z and leaves the height as the meshes have it.
    shown.Min = glm::max(shown.Min, Vector3(place.x - half.x, shown.Min.y, place.z - half.y));
    shown.Max = glm::min(shown.Max, Vector3(place.x + half.x, shown.Max.y, place.z + half.y));
    // Meshes wholly beside the footprint leave Min above Max. Around x 10 with a half side of 1,
    // meshes from 12 to 13 are clipped to Min 12 and Max 11; this makes both 12.
    shown.Max = glm::max(shown.Min, shown.Max);
    return shown;
}

void BuildingsBehaviour::OnMoveDown() {
    Dragging = true;
    LastScreenPointMouse = Input::PointerPosition();
    // A building at rest has switched its frame updates off, and the drag is carried out in them.
    SetEnabled(true);
}

void BuildingsBehaviour::MoveBuildable() {
    if (!TargetCamera) return;
    const Vector2 pointer = Input::PointerPosition();
    const Vector3 delta = ScreenDepth.ConvertDelta(LastScreenPointMouse, pointer, *TargetCamera);
    // The direction is flattened but keeps the length of the whole delta, so the height stays that
    // of LastPos.
    const Vector3 moved = LastPos + Normalized({delta.x, 0, delta.z}) * glm::length(delta);
    // Leaves the old pointer position in place, so a movement too small to change LastPos still
    // counts towards the next frame's delta.
    if (moved == LastPos) return;
    LastScreenPointMouse = pointer;
    // Kept unsnapped so that small steps add up: with an even side, going from 4 to 4.3 still
    // shows 4, and another 0.3 reaches 4.6 and shows 5.
    LastPos = moved;
}

void BuildingsBehaviour::SnapPosition() const {
    const Vector2Int size = FootprintSize();
    Object().SetPosition({Snapped(LastPos.x, size.x), LastPos.y, Snapped(LastPos.z, size.y)});
}

/// Puts it on the cells nearest to where it is, and leaves LastPos where snapping gives those same cells.
void BuildingsBehaviour::SettleOnCells() {
    // The integer halving fits Snapped. A root of 3 with a side of 3 gives 4, which snaps to 4.5
    // and has its corner at 3 again; a side of 2 gives 4, also with its corner at 3.
    const Vector2Int middle = RootCell() + FootprintSize() / 2;
    LastPos = Vector3(middle.x, Object().Position().y, middle.y);
    SnapPosition();
}

Vector2Int BuildingsBehaviour::RootCell() const {
    const Vector2 corner = Vector2(Object().Position().x, Object().Position().z) - Vector2(FootprintSize()) * 0.5f;
    // However far off the map it is, adding a footprint's size to this cannot overflow.
    return {SaturateTo<int16_t>(std::nearbyint(corner.x)), SaturateTo<int16_t>(std::nearbyint(corner.y))};
}

void BuildingsBehaviour::CheckTiles() {
    const TerrainMod* terrain = TerrainMod::Existing();
    // With no tiles or no terrain nothing is judged, and CanBeBuilt keeps its last value.
    if (!BuildingTileHolder || !terrain) return;
    const Vector2Int root = RootCell();
    const Vector2Int size = BuildingTileHolder->Size();
    // One occupied cell is enough to clear this. The loop still runs to the end, because each cell
    // needs its colour.
    CanBeBuilt = true;
    for (int column = 0; column < size.x; ++column) {
        for (int row = 0; row < size.y; ++row) {
            const bool free =
                terrain->AvailabilityGrid.At(root.x + column, root.y + row) == KeshServer::CellState::Free;
            // Both colours are set for each cell, so the one from the previous position goes out
            // as the other comes on.
            BuildingTileHolder->Show(TileColor::Green, column, row, free);
            BuildingTileHolder->Show(TileColor::Red, column, row, !free);
            CanBeBuilt = CanBeBuilt && free;
        }
    }
    if (auto* build = DesignUI ? DesignUI->Find<ui::Button>("ConfirmationPanel/Build") : nullptr) {
        build->SetInteractable(CanBeBuilt);
    }
    BuildingTileHolder->MoveTo(Object().Position());
}

void BuildingsBehaviour::OnRotate(bool left) {
    const Vector2Int sizeBefore = FootprintSize();
    // A left turn is written as all but one of the steps to the right, which keeps the sum from
    // going below zero.
    const int step = left ? kOrientationCount - 1 : 1;
    // Adding the count lifts a negative remainder as well. If the count were 4, a left turn from 0
    // would give 0 + 4 + 3 = 7, and 7 % 4 = 3.
    const int turned = static_cast<int>(Record().Orientation) % kOrientationCount + kOrientationCount + step;
    Record().Orientation = static_cast<KeshServer::PlacementOrientation>(turned % kOrientationCount);
    PlaySound(SoundManager::SFXSound::ButtonClick);
    AlignRotation();
    // With an unchanged footprint the collider, the tiles and the cells below remain right.
    if (FootprintSize() == sizeBefore) return;

    // The old tiles must be hidden first: FitFootprint replaces the holder with that of the new
    // size, and the old one could not be reached afterwards.
    ShowHidBuildTiles(false);
    FitFootprint();
    // Turning 2 by 3 into 3 by 2 changes which axis is odd, so the position is snapped anew from
    // LastPos.
    SnapPosition();
    CheckTiles();
}

void BuildingsBehaviour::OnConfirmBuild() {
    const Vector2Int cell = RootCell();
    const Vector2Int root = KeshServer::Utilities::WorldToServerPositionInt(Vector3(cell.x, 0, cell.y));
    Log::Info("Placing at ({}, {}), in the world ({}, {})", root.x, root.y, cell.x, cell.y);
    PlaySound(SoundManager::SFXSound::ButtonClick);
    if (Relocating) {
        SendMove(root);
        ShowHideDesignUI(false);
    } else {
        // The reply handler captures nothing of this object, because the preview is destroyed
        // right after sending.
        NetworkManager::Instance()->Send(KeshServer::BuildRequest(Record().BuildingId, 0, root, Record().Orientation),
                                         [](const KeshServer::MessagePtr& reply) {
                                             if (!reply->IsError()) {
                                                 AnnouncePlacement(Constants::AnalyticsEvents::PlacedBuilding);
                                             }
                                         });
        Object().Destroy();
    }
    ShowHidBuildTiles(false);
}

void BuildingsBehaviour::SendMove(Vector2Int root) {
    const KeshServer::Building& record = Record();
    // The record still has the old position, which tells the server which building is meant;
    // `root` is where it should go. The orientation is already the new one.
    KeshServer::RepositionBuildingRequest request(record.BuildingId, record.BuildingLevel, record.Position, root,
                                                  record.Orientation);
    // From here IsBeingMoved is false: the old cells are no longer freed, and the end of
    // construction does not cancel the move.
    moveSent_ = true;
    NetworkManager::Instance()->Send(request, [self = Ref(this)](const KeshServer::MessagePtr& reply) {
        if (reply->IsError()) {
            // The building may be gone when the reply comes, or its move already cancelled; a
            // refusal then has nothing to undo.
            if (self && self->Relocating) self->CancelMove();
            return;
        }
        if (self) self->OnMoveAccepted();
        AnnouncePlacement(Constants::AnalyticsEvents::RelocatedBuilding);
    });
}

void BuildingsBehaviour::OnMoveAccepted() {
    // Cleared before Deselect below, so that the deselection does not find a move still open.
    Relocating = false;
    // A new map may already have replaced this building, which leaves nothing to settle here.
    if (Object().IsDestroyPending() || State != BuildingState::Design) return;
    // One that was only turned stays. Left in Design it would be removed like a preview when deselected, and left
    // selected it would ignore the next tap.
    State = StateOf(Record());
    Deselect();
}

void BuildingsBehaviour::AnnouncePlacement(std::string_view analyticsEvent) {
    Analytics().LogEvent(analyticsEvent);
    PlaySound(SoundManager::SFXSound::BuildingPlaced);
    if (WorldInterface* ui = BuildingsManager::ConnectedInterface()) ui->OnBuildingPlaced();
}

void BuildingsBehaviour::CancelBuilding() {
    if (Relocating) {
        CancelMove();
    } else {
        ShowHidBuildTiles(false);
        Object().Destroy();
    }
}

void BuildingsBehaviour::CancelMove() {
    // Restored first, since the rotation, the grid cells and the footprint below are all worked
    // out from it.
    Record().Orientation = savedOrientation_;
    AlignRotation();
    TerrainMod* terrain = TerrainMod::Existing();
    // Marks again the cells that FreeCellsWhileMoved had freed. A building about to be destroyed
    // must not claim its old cells.
    if (terrain && !Object().IsDestroyPending()) terrain->AddToAvailabilityGrid(Record(), Record().Position);
    // Must leave Design before OnDeselect: with Relocating still set, that would call
    // CancelBuilding and come back here without end.
    State = BuildingState::Built;
    // Hides the tiles of the turned footprint while their holder is still the current one;
    // FitFootprint then fetches the one for the old size.
    ShowHideDesignUI(false);
    FitFootprint();
    Object().SetPosition(PreRelocatePos);
    // The next drag starts from LastPos, so it has to go back together with the object.
    LastPos = PreRelocatePos;
    Object().SetRotation(PreRelocateRot);
    OnDeselect();
    Selectable::DeselectAll();
    Relocating = false;
}

void BuildingsBehaviour::OnRelocate() {
    Relocating = true;
    moveSent_ = false;
    // This and the two flags must be set before FreeCellsWhileMoved, which does nothing unless a
    // move is under way and frees the cells of the saved orientation.
    savedOrientation_ = Record().Orientation;
    FreeCellsWhileMoved();
    ShowHideInfo(false);
    ShowHideTiles(false);
    // Saved before OnSelect, which settles the building on cells and may shift it.
    PreRelocatePos = Object().Position();
    PreRelocateRot = Object().Rotation();
    // Makes OnSelect take its placement branch, with the design controls and the red and green
    // tiles.
    State = BuildingState::Design;
    OnSelect();
}

void BuildingsBehaviour::FreeCellsWhileMoved() const {
    TerrainMod* terrain = IsBeingMoved() ? TerrainMod::Existing() : nullptr;
    if (!terrain) return;
    // A copy, because the record may have been turned during the move, while the cells to free are
    // those under the old orientation.
    KeshServer::Building standing = Record();
    standing.Orientation = savedOrientation_;
    terrain->RemoveFromAvailabilityGrid(standing, standing.Position);
}

}  // namespace tavo
