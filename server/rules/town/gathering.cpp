#include "engine/core/numbers.h"
#include "server/content/world.h"
#include "server/rules/purse.h"
#include "server/rules/town/bonuses.h"
#include "server/rules/town/town.h"

namespace tavo::server {
namespace {

void HarvestUntil(Player& player, int64_t time) {
    const int secondsPerTick = player.World.Settings.SecsPerTick;
    const int64_t ticks = (time - player.Inventory.LastProcessingTime) / secondsPerTick;
    if (ticks <= 0) return;
    ResourceAmounts harvest = BonusesOf(player).RatesPerTick;
    for (int64_t& amount : harvest) amount = SaturatingMultiply(amount, ticks);
    Grant(player, {.Resources = harvest});
    player.Inventory.LastProcessingTime += ticks * secondsPerTick;
}

/// In the order in which they were due, each with the harvest of the town as it was before.
void FinishConstruction(Player& player) {
    List<Building> due = AllOf<Building>(player.Placements);
    std::erase_if(
        due, [&](const auto& building) { return !building->CompletionTS || *building->CompletionTS > player.Now; });
    std::ranges::sort(due, {}, [](const auto& building) { return *building->CompletionTS; });
    for (const auto& building : due) {
        HarvestUntil(player, *building->CompletionTS - 1);
        building->CompletionTS.reset();
        player.Changed |= DataToUpdate::Map;
        ApplyBonuses(player);
    }
}

}  // namespace

void BuildAndHarvest(Player& player) {
    const int64_t lastTick = player.Inventory.LastProcessingTime;
    FinishConstruction(player);
    HarvestUntil(player, player.Now);
    if (player.Inventory.LastProcessingTime == lastTick) return;
    // The client sets its clock by this, so it is the present and not the end of the last whole tick.
    player.Inventory.LastProcessingTime = player.Now;
    player.Changed |= DataToUpdate::Inventory;
}

void StartDirov(Building& building, int64_t time) {
    if (building.DirovBonus) building.DirovBonus->LastProcessingTime = time;
}

void GrowDirov(Player& player) {
    for (const auto& building : AllOf<Building>(player.Placements)) {
        if (!building->DirovBonus) continue;
        DirovInfo& dirov = *building->DirovBonus;
        const int64_t secondsEach =
            std::max<int64_t>(dirov.TimePeriod * kSecondsPerHour / std::max(dirov.CrystalsPerTime, 1), 1);
        const int64_t grown = (player.Now - dirov.LastProcessingTime) / secondsEach;
        if (grown <= 0) continue;
        // The client shows only whether there are any, which spares it a map for every further crystal.
        if (dirov.CrystalsForGathering == 0) player.Changed |= DataToUpdate::Map;
        dirov.CrystalsForGathering =
            ToInt32(std::min<int64_t>(dirov.CrystalsForGathering + grown, dirov.CrystalsPerTime));
        dirov.LastProcessingTime += grown * secondsEach;
    }
}

void Handle(Player& player, const GatherDirovRequest& request) {
    const auto building = RequireBuilding(player, request.Position, request.BuildingId);
    Require(OrEmpty(building->DirovBonus).CrystalsForGathering > 0, "There is no Dirov to gather yet.");
    Grant(player, {.Dirov = std::exchange(building->DirovBonus->CrystalsForGathering, 0)});
    player.Changed |= DataToUpdate::Map;
}

}  // namespace tavo::server
