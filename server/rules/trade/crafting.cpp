/*
 * Works crafting orders one after another, so the completion time of one is the starting time of
 * the next. Placing an order takes its materials at once, cancelling it gives them back, and
 * finishing it hands over the items. Both handlers have the queue rescheduled from the position
 * they touched, which keeps the stored times in step with the list.
 */
#include "server/content/world.h"
#include "server/rules/purse.h"
#include "server/rules/trade/trade.h"

namespace tavo::server {
namespace {

// The amount multiplies both the materials and the crafting time, so this bound limits those
// products too.
constexpr int64_t kLargestOrder = 1'000'000;

Goods MaterialsOf(const CraftableItem& item, int64_t amount) {
    Goods materials{.Resources = item.RequiredResources};
    for (int64_t& resource : materials.Resources) resource *= amount;
    for (const auto& component : item.RequiredComponents) {
        materials.Items[component->RequiredItemId] = component->AmountRequired * amount;
    }
    return materials;
}

/// Has the orders from `first` on follow those before them without a gap.
void Reschedule(Player& player, size_t first) {
    const List<CraftingOrder>& orders = player.Crafting.CraftingOrders;
    for (size_t index = first; index < orders.size(); ++index) {
        // The first order starts now, a later one when its predecessor ends. With Now at 100 and
        // orders of 30 and 20 seconds, the completions are 130 and 150.
        const int64_t start = index == 0 ? player.Now : orders[index - 1]->CompletionTS;
        orders[index]->CompletionTS = start + orders[index]->TimeRequired;
    }
    player.Crafting.LastProcessingTime = player.Now;
    player.Changed |= DataToUpdate::CraftingQueue;
}

}  // namespace

const CraftableItem& RequireCraftable(const Player& player, int itemId) {
    const auto item = FindBy(player.World.Craftables.Entries, &CraftableItem::CraftableId, itemId);
    Require(item != nullptr, "There is no such item.");
    return *item;
}

void Handle(Player& player, const CraftingOrderReq& request) {
    const CraftableItem& item = RequireCraftable(player, request.ItemId);
    List<CraftingOrder>& orders = player.Crafting.CraftingOrders;
    Require(request.Amount > 0 && request.Amount <= kLargestOrder, "That amount cannot be crafted.");
    Require(std::ssize(orders) < player.Crafting.MaxOrders, "The crafting queue is full.");
    Charge(player, MaterialsOf(item, request.Amount));
    // The completion time depends on the place in the queue, so Reschedule fills it in once the
    // order is in the list.
    orders.push_back(
        std::make_shared<CraftingOrder>(item.CraftableId, request.Amount, 0, item.TimeToCraft * request.Amount));
    orders.back()->OrderId = player.NewId();
    Reschedule(player, orders.size() - 1);
}

void Handle(Player& player, const CraftingOrderCancelation& request) {
    List<CraftingOrder>& orders = player.Crafting.CraftingOrders;
    const auto order = FindBy(orders, &CraftingOrder::OrderId, request.OrderId);
    Require(order != nullptr, "That order has left the queue.");
    // The materials of the whole amount come back even when work has begun, as nothing is handed
    // over before completion.
    Grant(player, MaterialsOf(RequireCraftable(player, order->CraftableId), order->AmountToCraft));
    // The follower moves into the erased position, so rescheduling starts there. After the last
    // order is cancelled, no times change.
    const auto next = orders.erase(std::ranges::find(orders, order));
    Reschedule(player, static_cast<size_t>(next - orders.begin()));
}

void FinishCrafting(Player& player) {
    List<CraftingOrder>& orders = player.Crafting.CraftingOrders;
    while (!orders.empty() && orders.front()->CompletionTS <= player.Now) {
        Grant(player, {.Items = {{orders.front()->CraftableId, orders.front()->AmountToCraft}}});
        orders.erase(orders.begin());
        // Starting past the end leaves the remaining completion times alone; they already follow
        // on from the finished order. Only the processing time and the change flag are set.
        Reschedule(player, orders.size());
    }
}

}  // namespace tavo::server
