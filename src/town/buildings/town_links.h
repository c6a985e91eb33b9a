#pragma once

#include <vector>

#include "engine/time/step_routine.h"
#include "town/buildings/spawned_data.h"

// What the town's buildings need from the rest of the game. The town scene connects them; any may be missing.
namespace tavo {

/// The part of the town's interface that follows what the player does in the world.
class WorldInterface {
public:
    /// Lends out the one set of placement controls. They hold "Placement", "ConfirmationPanel" and the button
    /// "ConfirmationPanel/Build"; the borrower sets the two panels' positions to screen points.
    virtual SceneObject* GetBuildingPlacementUI(BuildingsBehaviour& target) = 0;
    virtual void ReleaseBuildingPlacementUI() = 0;
    /// The server has accepted a placement or a move.
    virtual void OnBuildingPlaced() = 0;
    virtual void PlacedBuildingInfo(bool show, SceneObject& target, BuildingState state,
                                    const SpawnedBuildingData& data, BuildingsBehaviour& behaviour) = 0;
    virtual void OnDirovReady(BuildingsBehaviour& behaviour) = 0;
    virtual void OnQuestPlacementSelected(const SpawnedQuestPlacementData& questData) = 0;
    virtual void OnQuestPlacementDeselected() = 0;
    /// A building has been spawned on this land segment.
    virtual void SetLoadingtile(Vector2Int mapSegmentPos) = 0;

protected:
    ~WorldInterface() = default;
};

class DaylightSetUp {
public:
    /// Every synchronisation pass waits for this.
    virtual StepRoutine DelayedInit() = 0;

protected:
    ~DaylightSetUp() = default;
};

class TownsfolkHomes {
public:
    virtual void BuildingsUpdated(const std::vector<SpawnedBuildingData>& buildings) = 0;

protected:
    ~TownsfolkHomes() = default;
};

/// A component of a building object that shows pictures in its place while it is far away.
class BuildingBillboard {
public:
    virtual void ForceInit() = 0;
    /// While suspended the model shows at any distance. Resuming arms the deferred initialisation again.
    virtual void SetSuspended(bool suspended) = 0;
    /// The building's colours or orientation have changed.
    virtual void Recapture() = 0;
    virtual void RefreshSettings() = 0;

protected:
    ~BuildingBillboard() = default;
};

}  // namespace tavo
