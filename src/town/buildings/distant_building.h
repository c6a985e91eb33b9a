/*
 * Passes the town's billboard calls on to the Billboard base; resuming enables the component
 * before it arms the deferred initialisation, while suspending only disables it.
 */
#pragma once

#include "engine/render/billboards/billboard.h"
#include "town/buildings/town_links.h"

namespace tavo {

/// The billboard of a building object.
class DistantBuilding : public Billboard, public BuildingBillboard {
public:
    void ForceInit() override { Initialise(); }
    void SetSuspended(bool suspended) override {
        SetEnabled(!suspended);
        if (!suspended) InitialiseLater();
    }
    void Recapture() override { DropPicture(); }
    void RefreshSettings() override { Measure(); }
};

}  // namespace tavo
