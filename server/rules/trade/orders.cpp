/*
 * Keeps the player's list of delivery orders filled and pays for those delivered. RenewOrders
 * first drops orders that are over, then tops up each recipe open to the player's level, with
 * either a prepared opening order or one made up at random. Completing an order charges the goods,
 * pays the rewards and renews the list straight away. DrawItems picks goods by worth.
 */
#include "server/content/world.h"
#include "server/rules/account/account.h"
#include "server/rules/purse.h"
#include "server/rules/town/bonuses.h"
#include "server/rules/trade/trade.h"

namespace tavo::server {
namespace {

// As it lies below any present time, it has to be tested for before an end time is compared with
// Now.
constexpr int64_t kNeverWithdrawn = -1;

/// The town's bonuses are counted in when an order is made, so that it pays what it shows.
OrderQuest MakeUpOrder(Player& player, const OrderRecipe& recipe) {
    const int kinds = player.Dice().Range(1, recipe.Kinds + 1);
    const Dictionary<int, int> items =
        DrawItems(player, kinds, recipe.Worth + recipe.WorthPerLevel * player.Level.Level);
    double worth = 0;
    // The reward follows the worth of the items really drawn, which differs from the worth aimed
    // at through rounding or when too few candidates exist.
    for (const auto& [id, amount] : items) worth += amount * player.World.Craftables.Worth.at(id);
    const TownBonuses town = BonusesOf(player);
    return {.CoinReward = std::llround(worth * recipe.CoinsPerWorth * town.QuestCoins),
            .TokensReward = recipe.Diamonds,
            .ExperienceReward = std::llround(worth * town.QuestExperience),
            .RequiredItems = items};
}

void AddOrder(Player& player, const OrderRecipe& recipe) {
    const std::vector<OrderQuest>& opening = player.World.Quests.OpeningOrders;
    // Opening orders are handed out in sequence, and only for the personal type. The counter
    // belongs to the player, so none is given twice.
    const bool isOpening =
        recipe.Type == OrderQuest::QuestType::Personal && player.OpeningOrdersGiven < std::ssize(opening);
    // Works on a copy, so the fields set below do not touch the world's own opening orders.
    const auto order = std::make_shared<OrderQuest>(
        isOpening ? opening[static_cast<size_t>(player.OpeningOrdersGiven++)] : MakeUpOrder(player, recipe));
    order->Type = recipe.Type;
    order->QuestId = player.NewId();
    order->TimeCreated = player.Now;
    order->AvailableUntil = recipe.Hours > 0 ? player.Now + recipe.Hours * kSecondsPerHour : kNeverWithdrawn;
    player.Orders.ActiveQuests.push_back(order);
    player.Changed |= DataToUpdate::Quests;
}

}  // namespace

Dictionary<int, int> DrawItems(Player& player, int kinds, int worth) {
    const World& world = player.World;
    const int share = worth / kinds;
    std::vector<int> candidates;
    for (const auto& item : world.Craftables.Entries) {
        // Tiers count from 1, the table of levels from 0.
        const bool isReached = player.Level.Level >= ValueAt(world.Quests.PlayerLevelOfTier, item->Tier - 1);
        // An item dearer than one share is left out, which also ensures that the amount computed
        // below is at least 1.
        if (isReached && world.Craftables.Worth.at(item->CraftableId) <= share) candidates.push_back(item->CraftableId);
    }
    Random dice = player.Dice();
    Dictionary<int, int> items;
    // Ends with fewer kinds when the candidates run out, and with none when no item is cheap
    // enough.
    while (std::ssize(items) < kinds && !candidates.empty()) {
        const int id = TakeAny(dice, candidates);
        const int each = world.Craftables.Worth.at(id);
        // Rounds to the nearest whole amount. With a share of 100, an item worth 30 gives (100 +
        // 15) / 30 = 3, and one worth 40 gives (100 + 20) / 40 = 3.
        items[id] = (share + each / 2) / each;
    }
    return items;
}

void RenewOrders(Player& player) {
    // A delivered order with a time limit holds its place until then; that is what makes it daily or weekly.
    const auto isOver = [&player](const auto& order) {
        return order->AvailableUntil == kNeverWithdrawn ? order->Completed : order->AvailableUntil <= player.Now;
    };
    List<OrderQuest>& orders = player.Orders.ActiveQuests;
    if (std::erase_if(orders, isOver) > 0) player.Changed |= DataToUpdate::Quests;
    for (const OrderRecipe& recipe : player.World.Quests.Orders) {
        if (player.Level.Level < recipe.PlayerLevel) continue;
        // Delivered orders that still hold their place are counted too, so no replacement comes
        // early. With a count of 3 and 2 in the list, one is added.
        const auto offered = std::ranges::count(orders, recipe.Type, [](const auto& order) { return order->Type; });
        for (auto count = offered; count < recipe.Count; ++count) AddOrder(player, recipe);
    }
}

void Handle(Player& player, const CompleteQuestRequest& request) {
    const std::shared_ptr<OrderQuest> order = player.Orders.GetQuestById(request.QuestId);
    // A delivered order with a time limit is still in the list, so without the second test it
    // could be paid again.
    Require(order && !order->Completed, "That order is no longer open.");
    // Charging comes first: if it refuses, nothing has been paid and the order stays open.
    Charge(player, Goods{}.With(order->RequiredItems));
    Grant(player, {.Coins = order->CoinReward, .Diamonds = order->TokensReward});
    // Comes before the renewal, which reads the player's level to decide which recipes apply.
    GainExperience(player, order->ExperienceReward);
    order->Completed = true;
    player.Changed |= DataToUpdate::Quests;
    RenewOrders(player);
}

}  // namespace tavo::server
