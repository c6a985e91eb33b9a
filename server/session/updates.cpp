/*
 * Turns the changes noted in a player's Changed and ArenaChanged flags into messages for its
 * client. TakeUpdates collects at most one arena and one town message; each takes over its flags,
 * clears them and fills in only the parts they name, so a change is reported once. The parts are
 * cloned on the way, so that later changes to the player do not reach a message already made.
 * Taking is destructive: if a message is dropped, its parts stay unsent until they are marked
 * again.
 */
#include "server/session/updates.h"

#include "protocol/wire/record_json.h"
#include "server/content/world.h"
#include "server/rules/account/account.h"
#include "server/rules/arena/arena.h"
#include "server/rules/town/town.h"

namespace tavo::server {
namespace {

/// A deep copy, ready to be a part of a message.
template <class Record>
std::shared_ptr<Record> PartOf(const Record& record) {
    return std::make_shared<Record>(Clone(record));
}

User UserOf(const Player& player) {
    User user;
    user.Wallet = PartOf(player.Wallet);
    user.LevelDets = PartOf(player.Level);
    user.PublicDets = PartOf(player.Details);
    return user;
}

MapData MapOf(const Player& player) {
    // PartOf makes the deep copy where this is called, so this value should not go into a message
    // directly.
    return {.MapInstance = MapData::MapType::Island,
            .MapSegments = player.Segments,
            .MapPlacements = player.Placements,
            .SegmentPrice = NextSegmentPrice(player)};
}

AuctionsData TakeMarket(Player& player) {
    // The order book is moved out and left empty, so it goes out with one update only. The
    // player's own offers stay, and are sent again with each market update.
    AuctionsData market{.ViewData = std::exchange(player.OrderBook, {}), .MyAuctions = player.Market.Offers};
    List<AuctionResult>& results = player.Market.UnreportedResults;
    // MyResults is left as it was made when there is nothing to report. Otherwise the player's
    // list is emptied here, so that no result is announced twice.
    if (!results.empty()) market.MyResults = std::exchange(results, {});
    return market;
}

AdsUpdate AdsOf(const Player& player) {
    AdsUpdate ads;
    ads.NextAvailableTS = player.NextAdAt;
    ads.CoinAdValue = player.World.Economy.AdCoins;
    ads.DiamondAdValue = player.World.Economy.AdDiamonds;
    return ads;
}

}  // namespace

// The change flags are neither read nor cleared here, so whatever was pending before the reply is
// still pending after it.
std::shared_ptr<AuthResponse> SignInReply(const Player& player) {
    const auto reply = std::make_shared<AuthResponse>(PartOf(UserOf(player)));
    reply->AppSettings = PartOf(player.World.Settings);
    return reply;
}

void MarkEverythingChanged(Player& player) {
    using Town = DataToUpdate;
    using Arena = ArenaDataToUpdate;
    // These are added to the flags already set. Leaderboard, and BattleData on the arena's side,
    // are not among them, so those two go out only when they have been marked elsewhere.
    player.Changed |= Town::Map | Town::User | Town::AvailiableBuildings | Town::Inventory | Town::AvailableCraftables |
                      Town::CraftingQueue | Town::Quests | Town::Auctions | Town::AvailablePurchasables |
                      Town::PurchasableInventory | Town::Ads;
    player.ArenaChanged |=
        Arena::Profile | Arena::Character | Arena::Inventory | Arena::ArenaConfiguration | Arena::ArenaForgingData;
}

MessagePtr TakeTownUpdate(Player& player) {
    using Part = DataToUpdate;
    if (player.Changed == Part::None) return nullptr;
    const World& world = player.World;
    const auto update = std::make_shared<DataUpdate>();
    // The message takes the flags over and the player is left with none. With Map and User set,
    // the message names those two and fills Map and LoggedUser; a second call straight after
    // returns null.
    update->Updated = std::exchange(player.Changed, Part::None);
    // This has to read the message's flags, as the player's are already cleared by now.
    const auto has = [&update](Part part) { return HasFlag(update->Updated, part); };
    if (has(Part::Map)) update->Map = PartOf(MapOf(player));
    if (has(Part::User)) update->LoggedUser = PartOf(UserOf(player));
    if (has(Part::AvailiableBuildings)) update->AvailiableBuildings = Clone(world.Buildings.Entries);
    if (has(Part::Inventory)) update->Inventory = PartOf(player.Inventory);
    if (has(Part::AvailableCraftables)) update->AvailiableCraftables = Clone(world.Craftables.Entries);
    if (has(Part::CraftingQueue)) update->CraftingQ = PartOf(player.Crafting);
    if (has(Part::Quests)) update->Quests = PartOf(player.Orders);
    if (has(Part::Auctions)) update->AuctionData = PartOf(TakeMarket(player));
    if (has(Part::AvailablePurchasables)) update->AvailablePurchasables = Clone(world.Avatars);
    if (has(Part::PurchasableInventory)) update->UserPurchasableInventory = PartOf(player.Avatars);
    if (has(Part::Ads)) update->AdsUpdateData = PartOf(AdsOf(player));
    if (has(Part::Leaderboard)) update->LeaderboardData = PartOf(LeaderboardOf(player));
    return update;
}

MessagePtr TakeArenaUpdate(Player& player) {
    using Part = ArenaDataToUpdate;
    if (player.ArenaChanged == Part::None) return nullptr;
    const ArenaContent& arena = player.World.Arena;
    const auto update = std::make_shared<ArenaDataUpdate>();
    update->Updated = std::exchange(player.ArenaChanged, Part::None);
    const auto has = [&update](Part part) { return HasFlag(update->Updated, part); };
    if (has(Part::Profile)) update->ArenaProfile = PartOf(ArenaUserProfile{player.Details.PublicId, arena.Rating});
    if (has(Part::Character)) update->ArenaChar = PartOf(player.Arena.Hero);
    if (has(Part::Inventory)) update->Inventory = PartOf(player.Arena.Inventory);
    // The battle is moved out of the player, so its data is sent once and is empty until it is
    // filled anew.
    if (has(Part::BattleData)) update->BattleData = Clone(std::exchange(player.Battle, {}));
    if (has(Part::ArenaConfiguration)) update->ArenaDataConfig = PartOf(arena.Configuration);
    if (has(Part::ArenaForgingData)) update->ArenaForgingData = PartOf(ForgingDataOf(player));
    return update;
}

std::vector<MessagePtr> TakeUpdates(Player& player) {
    // A braced list is evaluated from left to right, so the arena's update is taken, and stands,
    // before the town's.
    std::vector<MessagePtr> updates{TakeArenaUpdate(player), TakeTownUpdate(player)};
    std::erase(updates, nullptr);
    return updates;
}

}  // namespace tavo::server
