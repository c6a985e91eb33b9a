/*
 * Compares the parts of an update with the held ones. Each constructor returns early when its part
 * is absent, which leaves the member defaults; otherwise OrEmpty stands in for a null held part,
 * so one code path serves both the first update and later ones. Lists are compared by key through
 * NotIn, numbers by saturating subtraction.
 */
#include "protocol/state/diffs.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <type_traits>

#include "engine/core/numbers.h"

namespace tavo::KeshServer {

namespace {

/// The records of `these` whose key no record of `those` has, in order.
template <class Record, class KeyOf>
List<Record> NotIn(const List<Record>& these, const List<Record>& those, KeyOf keyOf) {
    // Gathering the keys first avoids comparing every pair of records. The key type follows from
    // keyOf, which may be a lambda or a member pointer, hence std::invoke.
    std::set<std::remove_cvref_t<std::invoke_result_t<KeyOf, const Record&>>> keys;
    for (const auto& record : those) {
        if (record) keys.insert(std::invoke(keyOf, *record));
    }
    List<Record> result;
    for (const auto& record : these) {
        // Null records are ignored on both sides. Records of `these` that share a key are all
        // kept, because only the keys of `those` are checked.
        if (record && !keys.contains(std::invoke(keyOf, *record))) result.push_back(record);
    }
    return result;
}

constexpr auto kByPosition = [](const auto& record) { return std::tuple(record.Position.x, record.Position.y); };
// With the orientation in the key, a building turned at (3, 4) no longer matches its held self and
// is new. Removal is tested with kByPosition, which finds (3, 4) still occupied.
constexpr auto kByPose = [](const MapPlacement& placement) {
    return std::tuple(placement.Position.x, placement.Position.y, placement.Orientation);
};

ResourceAmounts ResourceChanges(const ResourceAmounts& now, const ResourceAmounts& before) {
    // Starts with a zero per resource, and ValueAt fills in for short arrays: {5} now against {2,
    // 3, 1} before gives {3, -3, -1}. Entries past kResourceCount are ignored.
    ResourceAmounts changes(kResourceCount);
    for (size_t index = 0; index < kResourceCount; ++index) {
        changes[index] = SaturatingSubtract(ValueAt(now, index), ValueAt(before, index));
    }
    return changes;
}

LevelDetails LevelOf(const User& user) {
    // Missing details count as level 0, not the default 1. A default User has level 0 too, so a
    // first user at level 7 gives a LevelDiff of 7.
    return user.LevelDets ? *user.LevelDets : LevelDetails{.Level = 0};
}

}  // namespace

MapDataDiff::MapDataDiff(const DataUpdate& update, const std::shared_ptr<MapData>& held) {
    if (!update.Map) return;
    const MapData& now = *update.Map;
    const MapData& before = OrEmpty(held);
    NewSegments = NotIn(now.MapSegments, before.MapSegments, kByPosition);
    NewPlacements = NotIn(now.MapPlacements, before.MapPlacements, kByPose);
    RemovedPlacements = NotIn(before.MapPlacements, now.MapPlacements, kByPosition);
    // Filtered from the lists above, so order and records are shared. AllOf matches the exact
    // class, not classes derived from Building.
    NewBuildings = AllOf<Building>(NewPlacements);
    RemovedBuildings = AllOf<Building>(RemovedPlacements);
}

MapInventoryDiff::MapInventoryDiff(const DataUpdate& update, const std::shared_ptr<MapInventory>& held) {
    if (!update.Inventory) return;
    const MapInventory& now = *update.Inventory;
    const MapInventory& before = OrEmpty(held);
    ResourcesDiff = ResourceChanges(now.ResourcesAmount, before.ResourcesAmount);
    ResourcesLimitDiff = ResourceChanges(now.ResourcesLimit, before.ResourcesLimit);
    // Resources count from zero when nothing was held, but crystals do not: a first inventory with
    // 40 leaves this at 0.
    if (held) DirovCrystalsDiff = SaturatingSubtract(now.DirovCrystals, before.DirovCrystals);
    for (const auto& [id, count] : now.CraftedItems) {
        CraftedItemsChange[id] = SaturatingSubtract(count, before.GetItemAmount(id));
    }
}

LoggedUserDiff::LoggedUserDiff(const DataUpdate& update, const std::shared_ptr<User>& held) {
    if (!update.LoggedUser) return;
    const Wallet& wallet = OrEmpty(update.LoggedUser->Wallet);
    // With no held user, the inner call gives a default User whose Wallet is null, and the outer
    // call then gives zero balances. Both defaults are static, so the reference stays valid.
    const Wallet& heldWallet = OrEmpty(OrEmpty(held).Wallet);
    MoneyCurrencyDiff = SaturatingSubtract(wallet.Coins, heldWallet.Coins);
    TokenCurrencyDiff = SaturatingSubtract(wallet.Diamonds, heldWallet.Diamonds);

    const LevelDetails level = LevelOf(*update.LoggedUser);
    const LevelDetails heldLevel = LevelOf(OrEmpty(held));
    LevelDiff = SaturatingSubtract(level.Level, heldLevel.Level);
    ExpInLevelDiff = SaturatingSubtract(level.ExperienceInLevel, heldLevel.ExperienceInLevel);
    ExpReqDiff = SaturatingSubtract(level.ExperienceNeeded, heldLevel.ExperienceNeeded);
}

CraftingQueueDiff::CraftingQueueDiff(const DataUpdate& update, const std::shared_ptr<CraftingQueue>& held) {
    if (!update.CraftingQ) return;
    const List<CraftingOrder>& now = update.CraftingQ->CraftingOrders;
    const List<CraftingOrder>& before = OrEmpty(held).CraftingOrders;
    // Orders are matched by id alone, so one that keeps its id but changes otherwise is in neither
    // list.
    NewCraftingOrders = NotIn(now, before, &CraftingOrder::OrderId);
    RemovedCraftingOrders = NotIn(before, now, &CraftingOrder::OrderId);
}

OrderQuestsDiff::OrderQuestsDiff(const DataUpdate& update, const std::shared_ptr<OrderQuests>& held) {
    if (!update.Quests) return;
    const List<OrderQuest>& now = update.Quests->ActiveQuests;
    const List<OrderQuest>& before = OrEmpty(held).ActiveQuests;
    NewOrderQuests = NotIn(now, before, &OrderQuest::QuestId);
    RemovedOrderQuests = NotIn(before, now, &OrderQuest::QuestId);

    // Only a quest that was held as open can become completed. One that first arrives completed is
    // merely new, and one completed earlier is not reported again.
    std::set<int> wereOpen;
    for (const auto& quest : before) {
        if (quest && !quest->Completed) wereOpen.insert(quest->QuestId);
    }
    for (const auto& quest : now) {
        if (quest && quest->Completed && wereOpen.contains(quest->QuestId)) CompletedOrderQuests.push_back(quest);
    }
}

}  // namespace tavo::KeshServer
