#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/instanced_manager.h"
#include "base/pools.h"
#include "engine/render/components/camera.h"
#include "engine/time/step_routine.h"
#include "town/buildings/town_links.h"

namespace tavo {

/// Sends a fixed pool of townsfolk from door to door, and animates those that the camera sees.
class PeopleManager : public InstancedManager<PeopleManager>, public TownsfolkHomes {
public:
    static constexpr int kNoCap = -1;

    bool EnablePeople = false;
    /// Caps the pool when that is made. From then on it follows the settings, and caps those who are out.
    int MaxPeasants = kNoCap;
    int NearestHouses = 10;                ///< How many of the nearest entrances a walker chooses from.
    std::vector<ObjectTemplate> Peasants;  ///< Each with a NavigationAgent and an InstancedAnimator.
    int MaxVisiblePeasants = 0;            ///< Animated at a time.
    std::vector<Vector3> Entrances;        ///< The doors of the buildings, in world space.
    KeshServer::Utilities::ObjectPool PeasantsPool;
    std::unordered_map<const SceneObject*, Vector3> PeasantPositions;  ///< At the previous check.
    int64_t Population = 0;                                            ///< The civilians of the buildings.
    float CheckDelay = 5;                                              ///< Seconds from one check to the next.
    float LastChecktime = -1;       ///< The Clock::Now of the last check; -1 before the first.
    bool CanCheckPeasants = false;  ///< Takes EnablePeople when the pool is made.
    Ref<Camera> MainCamera;
    Ref<SceneObject> PeopleHolder;  ///< The child "People", which holds the pool.

    void BuildingsUpdated(const std::vector<SpawnedBuildingData>& buildings) override;

    int WalkerCount() const;

    void OnCreate() override;
    void OnFrame() override;

private:
    void MakePool();
    void CheckVisibility();
    StepRoutine CheckPeasants();
    bool CanWalk() const;
    void RetireIfDone(SceneObject& walker);
    void SendOff(SceneObject& walker);
    /// None when all the nearest entrances are `start` itself.
    std::optional<Vector3> DrawDestination(Vector3 start, Vector3 walkerPosition);

    bool hasPool_ = false;
};

}  // namespace tavo
