/*
 * Pays a reward for an ad in two steps: the start request records the chosen kind in RunningAd,
 * and the completion request takes it out and grants the goods. The cool-down counts from the
 * start, so an ad that is never completed uses it up too.
 */
#include "server/content/world.h"
#include "server/rules/account/account.h"
#include "server/rules/purse.h"

namespace tavo::server {

void Handle(Player& player, const AdStartRequest& request) {
    Require(request.Type == AdType::Coins || request.Type == AdType::Diamonds, "There is no such reward.");
    Require(player.Now >= player.NextAdAt, fmt::format("The next ad is ready in {} s.", player.NextAdAt - player.Now));
    player.RunningAd = request.Type;
    player.NextAdAt = player.Now + player.World.Economy.AdCoolDownSeconds;
    player.Changed |= DataToUpdate::Ads;
}

void Handle(Player& player, const AdCompletedRequest&) {
    const Economy& economy = player.World.Economy;
    // Taking the kind out as it is read lets one start pay once; a second completion finds None
    // and is refused.
    const AdType watched = std::exchange(player.RunningAd, AdType::None);
    Require(watched != AdType::None, "No ad was started.");
    Grant(player, watched == AdType::Coins ? Goods{.Coins = economy.AdCoins} : Goods{.Diamonds = economy.AdDiamonds});
}

}  // namespace tavo::server
