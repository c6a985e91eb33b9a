#pragma once

#include <functional>

#include "protocol/messages/data_update.h"

// What the state hub needs from the layers above it. The town scene connects them; any may be missing.
namespace tavo {

class TerrainBuilder {
public:
    virtual void GenerateTerrainFromData(const KeshServer::DataUpdate& update, bool firstTime) = 0;

protected:
    ~TerrainBuilder() = default;
};

class PlacementBuilder {
public:
    /// Brings what stands in the town in line with `placements`, over several frames. `completion` may be empty.
    virtual void UpdateBuildings(const KeshServer::List<KeshServer::MapPlacement>& placements,
                                 const KeshServer::List<KeshServer::Building>& catalogue,
                                 std::function<void()> completion) = 0;

protected:
    ~PlacementBuilder() = default;
};

class TownInterface {
public:
    /// Every message, after the hub has taken it in. Its class fits its MessId.
    virtual void OnMessage(const KeshServer::MessagePtr& message) = 0;
    virtual int64_t TownPopulation() const = 0;

protected:
    ~TownInterface() = default;
};

class TownGuide {
public:
    /// Every message, after the town's interface.
    virtual void OnMessage(const KeshServer::MessagePtr& message) = 0;
    /// The town has just been shown for the first time.
    virtual void OnGameShowing() = 0;

protected:
    ~TownGuide() = default;
};

}  // namespace tavo
