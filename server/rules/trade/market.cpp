/*
 * Simulates a market without other players: traders offer stock drawn at random above an item's
 * fair price, and buy players' offers at or below it. Stock is kept per player and item and
 * redrawn when a request finds it out of date. A player's goods leave the purse when they are
 * offered; SettleOffers later turns them into coins or gives them back. Requests that touch an
 * item's stock end by refreshing the order book shown to the player.
 */
#include "engine/core/numbers.h"
#include "server/content/world.h"
#include "server/rules/purse.h"
#include "server/rules/trade/trade.h"

namespace tavo::server {
namespace {

constexpr int kPriceRows = 5;
constexpr int kSmallestLot = 2;
constexpr int kLargestLot = 12;
constexpr float kLargestPriceStep = 0.15f;  ///< From one row to the next, as a share of the fair price.

/// The most that a trader pays for one.
int64_t FairPrice(const Player& player, int itemId) {
    const World& world = player.World;
    const auto worth = world.Craftables.Worth.find(itemId);
    // An item without a recorded worth has a fair price of 0, which SaleTime treats as having no
    // buyer.
    return worth == world.Craftables.Worth.end() ? 0 : ToInt64(worth->second * world.Economy.Market.FairPricePerWorth);
}

/// The traders ask for more than they pay, so that nothing is gained by selling them their own goods.
TraderStock& StockOf(Player& player, int itemId) {
    RequireCraftable(player, itemId);
    // Has to be asked before the next line, as operator[] creates the missing entry.
    const bool isNew = !player.Market.Stocks.contains(itemId);
    TraderStock& stock = player.Market.Stocks[itemId];
    if (!isNew && player.Now < stock.StockedAt + player.World.Economy.Market.RestockSeconds) return stock;

    // Replaces the whole entry, so leftover offers go and the restocking period starts anew.
    stock = {.StockedAt = player.Now};
    Random dice = player.Dice();
    const int64_t fair = FairPrice(player, itemId);
    for (int64_t price = fair; stock.Offers.size() < kPriceRows;) {
        // The added 1 makes each row dearer than the last, so no two share a key and the loop
        // reaches its row count. With a fair price of 0 the rows cost 1, 2, 3, 4 and 5.
        price += 1 + ToInt64(static_cast<float>(fair) * dice.Range(0.0f, kLargestPriceStep));
        stock.Offers[price] = dice.Range(kSmallestLot, kLargestLot + 1);
    }
    return stock;
}

void ShowOrderBook(Player& player, int itemId) {
    player.OrderBook = std::make_shared<AuctionsViewData>(AuctionsViewData{StockOf(player, itemId).Offers});
    player.Changed |= DataToUpdate::Auctions;
}

void RequireMarket(const Player& player) {
    const int level = player.World.Settings.AHRequiredLevel;
    Require(player.Level.Level >= level, fmt::format("The market opens at level {}.", level));
}

/// When a trader takes the offer: the cheaper, the sooner. None when it is too dear.
std::optional<int64_t> SaleTime(const Player& player, const Auction& offer) {
    const int64_t fair = FairPrice(player, offer.ItemId);
    // The test for 0 also keeps the division below defined.
    if (offer.PricePerUnit > fair || fair == 0) return std::nullopt;
    // The wait grows in proportion to the price. With a longest sale of 3601 seconds and a fair
    // price of 100, an offer at 50 sells after 1 + 3600 * 50 / 100 = 1801 seconds, and one at 100
    // after the full 3601.
    return offer.Created + 1 + (player.World.Economy.Market.LongestSaleSeconds - 1) * offer.PricePerUnit / fair;
}

void TakeBack(Player& player, const Auction& offer) {
    Grant(player, {.Items = {{offer.ItemId, offer.Amount}}});
}

/// Whether the offer has ended, sold or not.
bool Settle(Player& player, const Auction& offer) {
    const std::optional<int64_t> soldAt = SaleTime(player, offer);
    // The expiry counts only for offers that no trader takes.
    const int64_t endsAt = soldAt.value_or(offer.Expires);
    if (endsAt > player.Now) return false;

    AuctionResult& result = *player.Market.UnreportedResults.emplace_back(std::make_shared<AuctionResult>());
    // The result bears the moment at which the offer ended, which may lie well before the present
    // if the player was away.
    result = {.ItemId = offer.ItemId,
              .TimeStamp = endsAt,
              .Amount = offer.Amount,
              .PricePerUnit = offer.PricePerUnit,
              .Expired = !soldAt};
    if (soldAt) {
        // Chance picks only the buyer's name; whether and when the offer sells follows from its
        // price.
        result.BoughtBy = std::make_shared<PublicDetails>(DrawOne(player.Dice(), player.World.Neighbours).Details);
        Grant(player, {.Coins = offer.TotalPrice()});
    } else {
        TakeBack(player, offer);
    }
    player.Changed |= DataToUpdate::Auctions;
    return true;
}

}  // namespace

void Handle(Player& player, const GetAuctionsReqeust& request) {
    ShowOrderBook(player, request.ItemId);
}

void Handle(Player& player, const PurchaseItemRequest& request) {
    RequireMarket(player);
    Require(request.Amount > 0, "Choose how many to buy.");
    // This may draw new stock on the spot, so the price is worked out only afterwards. The
    // reference leads into the player's own stock, which the loop below reduces.
    Dictionary<int64_t, int64_t>& offers = StockOf(player, request.ItemId).Offers;
    const int64_t price = AuctionsViewData{offers}.GetTotalPrice(request.Amount);
    Require(price >= 0, "There are not that many on offer.");
    // The client may have reckoned with an older order book. The purchase is then refused instead
    // of being charged at a price the player has not seen.
    Require(price == request.CalculatedPrice, fmt::format("The price has changed to {} coins.", price));
    Charge(player, {.Coins = price});
    Grant(player, {.Items = {{request.ItemId, request.Amount}}});

    // Buys from the cheapest row upwards. With 4 at 101 and 6 at 108, an order for 7 empties the
    // first row and leaves 3 in the second. The price check above has made sure that the rows
    // suffice, so there is still a first row while any are left to take.
    for (int64_t left = request.Amount; left > 0;) {
        int64_t& cheapest = offers.begin().value();
        const int64_t taken = std::min(left, cheapest);
        left -= taken;
        cheapest -= taken;
        // Empty rows have to go, or the next round would take nothing from the first one. A book
        // that is bought out stays empty until restocking is due.
        if (cheapest == 0) offers.erase(offers.begin());
    }
    ShowOrderBook(player, request.ItemId);
}

void Handle(Player& player, const CreateAuctionRequest& request) {
    RequireMarket(player);
    RequireCraftable(player, request.ItemId);
    Require(request.Amount > 0 && request.PricePerUnit > 0, "Choose an amount and a price.");
    // Dividing the limit tests whether price times amount fits into 64 bits without computing a
    // product that could overflow.
    Require(request.PricePerUnit <= std::numeric_limits<int64_t>::max() / request.Amount, "That price is too high.");
    const int most = player.World.Economy.Market.MaxOffers;
    Require(std::ssize(player.Market.Offers) < most, fmt::format("You cannot have more than {} offers.", most));
    // The goods are taken now, so they cannot be spent while on offer. TakeBack returns them on
    // expiry or removal.
    Charge(player, {.Items = {{request.ItemId, request.Amount}}});
    player.Market.Offers.push_back(std::make_shared<Auction>(Auction{
        .UserName = player.Details.DisplayName,
        .AuctionId = fmt::format("offer-{}", player.NewId()),
        .ItemId = request.ItemId,
        .Amount = request.Amount,
        .PricePerUnit = request.PricePerUnit,
        .Created = player.Now,
        .Expires = player.Now + player.World.Settings.AuctionsMaxHours * kSecondsPerHour,
    }));
    ShowOrderBook(player, request.ItemId);
}

void Handle(Player& player, const GetUserAuctionsRequest&) {
    player.Changed |= DataToUpdate::Auctions;
}

void Handle(Player& player, const RemoveAuctionRequest& request) {
    const auto offer = FindBy(player.Market.Offers, &Auction::AuctionId, request.AuctionId);
    Require(offer != nullptr, "That offer has ended.");
    TakeBack(player, *offer);
    std::erase(player.Market.Offers, offer);
    player.Changed |= DataToUpdate::Auctions;
}

void SettleOffers(Player& player) {
    // The predicate has effects: Settle pays out or returns goods as it runs, then reports whether
    // to drop the offer. It must not add or remove offers itself while the list is being filtered.
    std::erase_if(player.Market.Offers, [&player](const auto& offer) { return Settle(player, *offer); });
}

}  // namespace tavo::server
