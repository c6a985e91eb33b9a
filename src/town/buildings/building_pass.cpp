// BuildingsManager: the pass that brings the town in line with a map.
#include <algorithm>

#include "base/render_modes.h"
#include "core/grid/coordinates.h"
#include "core/hub/static_manager.h"
#include "core/promotion/news_manager.h"
#include "protocol/wire/record_json.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"
#include "town/buildings/footprint.h"
#include "town/quests/quest_placement_behaviour.h"

namespace tavo {
namespace {

using KeshServer::Building;
using KeshServer::QuestPlacement;

// Both counts spread the work over frames: with 5, a loop waits before items 0, 5, 10 and so on.
constexpr size_t kSpawnsPerFrame = 5;
constexpr size_t kBillboardsPerFrame = 10;

void ShowProgress(std::string_view text) {
    if (StaticManager* hub = StaticManager::Existing()) hub->SetLoadingText(text);
}

bool IsNewsOpen() {
    return NewsManager::Existing() && NewsManager::Existing()->IsNewsPanelOpen();
}

// The level is read from the spawned record, so a building whose level has changed on the map no
// longer matches; it is removed and spawned anew.
bool StandsFor(const SpawnedBuildingData& spawned, const Building& placed) {
    return placed.Position == spawned.Position && placed.BuildingId == spawned.BuildingId &&
           placed.BuildingLevel == spawned.OriginalBuildingData->BuildingLevel;
}

/// Each entry of `spawned` takes the first placement that it stands for out of `onMap`, or else is destroyed.
template <class Spawned, class Placement>
void KeepClaimed(std::vector<Spawned>& spawned, Ref<SceneObject> Spawned::* object, KeshServer::List<Placement>& onMap,
                 const auto& standsFor) {
    std::erase_if(spawned, [&](const Spawned& entry) {
        // Claimed placements become null during the pass, hence the null test. It also keeps two
        // equal entries from claiming the same placement: with two spawned and one on the map, the
        // second is destroyed.
        const auto claimed =
            std::ranges::find_if(onMap, [&](const auto& placed) { return placed && standsFor(entry, *placed); });
        if (claimed != onMap.end()) {
            claimed->reset();
            return false;
        }
        if (entry.*object) (entry.*object)->Destroy();
        return true;
    });
    // What remains in `onMap` is what has yet to be spawned. The nulls must go, because the
    // spawning loops dereference each element untested.
    std::erase(onMap, nullptr);
}

/// A copy of the catalogue's entry with what the map says of this one building; null when there is no entry.
std::shared_ptr<Building> RecordOf(const Building& placed, const KeshServer::List<Building>& catalogue) {
    const auto entry = std::ranges::find_if(catalogue, [&](const auto& kind) {
        return kind->BuildingId == placed.BuildingId && kind->BuildingLevel == placed.BuildingLevel;
    });
    if (entry == catalogue.end()) return nullptr;

    // The clone keeps this building's position, turn and colours out of the catalogue entry, which
    // other buildings of the same kind and level also start from.
    std::shared_ptr<Building> record = KeshServer::Clone(*entry);
    record->Position = placed.Position;
    record->Orientation = placed.Orientation;
    record->CompletionTS = placed.CompletionTS;
    record->DirovBonus = placed.DirovBonus;
    // Colours are copied one by one into the catalogue's paint data. A kind without any paint data
    // ignores the colours on the map.
    if (record->Paint && placed.Paint) {
        record->Paint->RoofSelectedColor = placed.Paint->RoofSelectedColor;
        record->Paint->WallsSelectedColor = placed.Paint->WallsSelectedColor;
    }
    return record;
}

}  // namespace

void BuildingsManager::UpdateBuildings(const Placements& placements, const BuildingList& availableBuildings,
                                       std::function<void()> callBack) {
    // There is one waiting slot, and the latest request wins. If B and then C arrive while A is
    // being worked on, C replaces B together with its callback, and the town goes from A straight
    // to C.
    nextPass_ = Pass{placements, availableBuildings, std::move(callBack)};
    if (!IsUpdating()) pass_ = StartRoutine(RunPasses());
}

// The slot is emptied before the pass is awaited, so a request made meanwhile fills it again and
// gets its own pass right after this one.
StepRoutine BuildingsManager::RunPasses() {
    while (nextPass_) co_await UpdateBuildingsCor(*std::exchange(nextPass_, std::nullopt));
}

StepRoutine BuildingsManager::UpdateBuildingsCor(Pass pass) {
    ShowProgress("Placing Buildings...");
    BuildingList onMap = KeshServer::AllOf<Building>(pass.Map);
    // Refreshing needs the whole list and so comes first: the next call strikes out every
    // placement that a standing building claims.
    RefreshBuildings(onMap);
    CheckForRemovedBuildings(onMap);
    // By now the list holds just the placements without a building. Both lists are moved on, as
    // this pass does not use them again.
    co_await SpawnBuildings(std::move(onMap), std::move(pass.Catalogue));
    co_await UpdateQuestPlacements(KeshServer::AllOf<QuestPlacement>(pass.Map));

    ShowProgress("Generating Trees...");
    // Started without waiting for it, so the steps below go on while the trees are being updated.
    StartRoutine(UpdateTrees());
    if (DayNight) co_await DayNight->DelayedInit();
    FixMaterial();
    // Told after the spawning, when the list has both the buildings kept and the new ones.
    if (People) People->BuildingsUpdated(SpawnedBuildings);

    co_await InitBillboards();
    // The callback runs last, once the billboards have been gone through as well. It may be empty.
    if (pass.Completion) pass.Completion();
}

void BuildingsManager::RefreshBuildings(const BuildingList& onMap) {
    for (const SpawnedBuildingData& spawned : SpawnedBuildings) {
        if (!spawned.BuildingBehaviour) continue;
        // Done before the match is looked up, so that a building on the move frees its old cells
        // even when its record has been turned and no longer agrees with the map.
        spawned.BuildingBehaviour->FreeCellsWhileMoved();
        const auto placed = std::ranges::find_if(onMap, [&](const auto& building) {
            return StandsFor(spawned, *building) && building->Orientation == spawned.OriginalBuildingData->Orientation;
        });
        if (placed != onMap.end()) spawned.BuildingBehaviour->Refresh(**placed);
    }
}

void BuildingsManager::CheckForRemovedBuildings(BuildingList& onMap) {
    KeepClaimed(SpawnedBuildings, &SpawnedBuildingData::SpawendObject, onMap, StandsFor);
}

// Taken by value, the lists live in the coroutine's own frame and outlast each wait.
StepRoutine BuildingsManager::SpawnBuildings(BuildingList missing, BuildingList catalogue) {
    for (size_t i = 0; i < missing.size(); ++i) {
        // With the news open there is a wait before every building: 12 buildings then take 12
        // waits instead of the 3 before items 0, 5 and 10.
        if (i % kSpawnsPerFrame == 0 || IsNewsOpen()) co_await NextFrame();
        ShowProgress(fmt::format("Placing Buildings ({}/{}) ...", i, missing.size()));
        SpawnBuilding(*missing[i], catalogue);
    }
}

void BuildingsManager::SpawnBuilding(const Building& placed, const BuildingList& catalogue) {
    const std::shared_ptr<Building> record = RecordOf(placed, catalogue);
    const ObjectTemplate look = BuildingsDataHolderSO.GetBuildingById(placed.BuildingId, placed.BuildingLevel);
    // A skipped building is not added to SpawnedBuildings, so the next pass finds it missing and
    // tries again.
    if (!record || !look) {
        Log::Warning("Skipped building {} of level {}: not in the catalogues", placed.BuildingId, placed.BuildingLevel);
        return;
    }

    const Vector3 position = WorldPlacement(placed.Position, WorldFootprint(*record));
    // Spawned unturned: the footprint already allows for the orientation, and the behaviour's
    // AlignRotation later turns the parts inside.
    SceneObject& object = look.Instantiate(position, kNoRotation, BuildingsParent.Get());
    if (Interface) Interface->SetLoadingtile(KeshServer::Utilities::WorldToSegmentPosition(position));

    auto* behaviour = object.Get<BuildingsBehaviour>();
    // Recorded even when there is no behaviour, since a later pass can only keep or destroy what
    // is in this list.
    SpawnedBuildings.push_back({placed.BuildingId, placed.Position, object, record, behaviour});
    if (!behaviour) return;
    // The data must be in place before the calls below, which read the record through it. State
    // comes before OnStateChanged, which does nothing while it still has its initial value,
    // Design.
    behaviour->BuildingData = SpawnedBuildings.back();
    behaviour->State = BuildingsBehaviour::StateOf(placed);
    behaviour->OnStateChanged();
    behaviour->OnBuildingPlaced();
    behaviour->OnDataUpdated();
}

StepRoutine BuildingsManager::UpdateQuestPlacements(KeshServer::List<QuestPlacement> onMap) {
    ShowProgress("Placing Map Quests...");
    co_await NextFrame();
    // Shortens `onMap` to the quest objects that are not standing yet, which the loop then spawns.
    CheckForRemovedQuestPlacements(onMap);
    for (size_t i = 0; i < onMap.size(); ++i) {
        if (i % kSpawnsPerFrame == 0) co_await NextFrame();
        SpawnQuestPlacement(*onMap[i]);
    }
}

void BuildingsManager::CheckForRemovedQuestPlacements(KeshServer::List<QuestPlacement>& onMap) {
    KeepClaimed(SpawnedQuestPlacements, &SpawnedQuestPlacementData::SpawnedObject, onMap,
                [](const SpawnedQuestPlacementData& spawned, const QuestPlacement& placed) {
                    return placed.GameObjectId == spawned.QuestPlacementObjectId &&
                           placed.Position == spawned.KeshPosition;
                });
}

void BuildingsManager::SpawnQuestPlacement(const QuestPlacement& placement) {
    const ObjectTemplate look = QuestPlacementsDataHolderSO.GetQuestPlacementById(placement.GameObjectId);
    if (!look) {
        Log::Warning("Skipped quest object {}: not in the catalogue", placement.GameObjectId);
        return;
    }
    // The Y side is passed first because it lies along world x. Unlike a building, the whole
    // object is turned here.
    SceneObject& object = look.Instantiate(WorldPlacement(placement.Position, {placement.YSize, placement.XSize}),
                                           RotationOf(placement.Orientation), PropsParent.Get());
    // Stored first, because Init is handed the entry in the list and not the local data.
    SpawnedQuestPlacements.push_back({placement.Position, object, placement.GameObjectId, placement.Quest});
    if (auto* behaviour = object.Get<QuestPlacementBehaviour>()) behaviour->Init(SpawnedQuestPlacements.back());
}

void BuildingsManager::FixMaterial() const {
    using namespace KeshServer::StandardShaderUtils;
    for (const MaterialPtr& material : MaterialsToFix) ChangeRenderMode(*material, BlendMode::Transparent);
}

StepRoutine BuildingsManager::InitBillboards() {
    // An index, unlike an iterator, stays usable if the list changes during a wait, and the size
    // is read anew at each step.
    for (size_t i = 0; i < SpawnedBuildings.size(); ++i) {
        if (i % kBillboardsPerFrame == 0) co_await NextFrame();
        // Returns at once for a building that has been through it, so a later pass does real work
        // for the new ones alone.
        if (const auto& behaviour = SpawnedBuildings[i].BuildingBehaviour) behaviour->ForceInitImpostor();
    }
}

}  // namespace tavo
