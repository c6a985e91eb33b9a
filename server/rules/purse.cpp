/*
 * Moves goods into and out of a player's stock. Charge checks every part of a price before it
 * takes the first, so a refusal leaves the stock untouched. Charge and Grant then share
 * AddToStock, which differs by sign and marks the parts of the player that the client must be
 * sent.
 */
#include "server/rules/purse.h"

#include "engine/core/numbers.h"
#include "server/content/world.h"

namespace tavo::server {
namespace {

constexpr std::array<std::string_view, kResourceCount> kResourceNames{"wood", "stone", "ore"};

void RequireEnough(int64_t held, int64_t needed, std::string_view name) {
    // Names the shortfall and not the price: with 30 held and 50 needed, the player reads that 20
    // more are needed.
    if (held < needed) throw Refusal(fmt::format("Not enough {}: you need {} more.", name, needed - held));
}

void AddToStock(Player& player, const Goods& goods, int64_t sign) {
    const auto add = [&](int64_t& stock, int64_t amount, DataToUpdate part) {
        // Leaves before the mark is set, so a price in coins alone does not have the inventory
        // sent.
        if (amount == 0) return;
        stock = SaturatingAdd(stock, sign * amount);
        player.Changed |= part;
    };
    MapInventory& inventory = player.Inventory;
    add(player.Wallet.Coins, goods.Coins, DataToUpdate::User);
    add(player.Wallet.Diamonds, goods.Diamonds, DataToUpdate::User);
    add(inventory.DirovCrystals, goods.Dirov, DataToUpdate::Inventory);
    // An item that runs out keeps its entry: the client sees a change only in the items that it is sent.
    for (const auto& [id, amount] : goods.Items) add(inventory.CraftedItems[id], amount, DataToUpdate::Inventory);

    // Makes sure that each resource has an entry, since the loop below takes references by index.
    inventory.ResourcesAmount.resize(kResourceCount);
    for (size_t index = 0; index < kResourceCount; ++index) {
        int64_t& stock = inventory.ResourcesAmount[index];
        // Never negative: if a limit has dropped to 100 with 120 in stock, a grant adds nothing
        // instead of taking 20 away.
        const int64_t room = std::max<int64_t>(ValueAt(inventory.ResourcesLimit, index) - stock, 0);
        const int64_t amount = ValueAt(goods.Resources, index);
        // Only a grant is cut to the room left: with 90 of 100 in stock, a grant of 25 adds 10. A
        // charge takes its full amount.
        add(stock, sign > 0 ? std::min(amount, room) : amount, DataToUpdate::Inventory);
    }
}

}  // namespace

Goods Goods::Money(Wallet::GameCurrency currency, int64_t amount) {
    // Any currency other than coins is taken as diamonds.
    return currency == Wallet::GameCurrency::Coins ? Goods{.Coins = amount} : Goods{.Diamonds = amount};
}

Goods& Goods::With(const Dictionary<int, int>& items) {
    for (const auto& [id, amount] : items) Items[id] += amount;
    return *this;
}

void Charge(Player& player, const Goods& price) {
    RequireEnough(player.Wallet.Coins, price.Coins, "coins");
    RequireEnough(player.Wallet.Diamonds, price.Diamonds, "diamonds");
    RequireEnough(player.Inventory.DirovCrystals, price.Dirov, "Dirov");
    for (size_t index = 0; index < kResourceCount; ++index) {
        RequireEnough(ValueAt(player.Inventory.ResourcesAmount, index), ValueAt(price.Resources, index),
                      kResourceNames[index]);
    }
    for (const auto& [id, amount] : price.Items) {
        // The entry is needed only for its name in the refusal; the amount is checked whether or
        // not one is found.
        const auto item = FindBy(player.World.Craftables.Entries, &CraftableItem::CraftableId, id);
        RequireEnough(player.Inventory.GetItemAmount(id), amount, OrEmpty(item).Name);
    }
    AddToStock(player, price, -1);
}

void Grant(Player& player, const Goods& reward) {
    AddToStock(player, reward, 1);
}

}  // namespace tavo::server
