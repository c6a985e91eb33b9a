/*
 * Changes the avatar and the display name in the player's public details. Both requests check
 * first, write to Details and end in OnDetailsChanged, which carries the change over to the arena
 * hero.
 */
#include "server/content/world.h"
#include "server/rules/account/account.h"
#include "server/rules/purse.h"

namespace tavo::server {
namespace {

constexpr size_t kShortestName = 4;
constexpr size_t kLongestName = 16;

// Plain ASCII ranges refuse the bytes of any other UTF-8 character, so the name's size in bytes is
// also its number of characters.
bool IsNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == ',';
}

// The hero holds a copy of the details, which would go stale if a change to Details were not
// followed by this call.
void OnDetailsChanged(Player& player) {
    player.Arena.Hero.PublicDets = std::make_shared<PublicDetails>(player.Details);
    player.Changed |= DataToUpdate::User;
    player.ArenaChanged |= ArenaDataToUpdate::Character;
}

}  // namespace

void Handle(Player& player, const BuyAndSetAvatarRequest& request) {
    const auto avatar = FindBy(player.World.Avatars, &Purchasable::Id, request.AvatarId);
    Require(avatar != nullptr, "There is no such avatar.");
    // An avatar already owned is selected again without charge.
    if (player.Avatars.GetPurchasableAmount(avatar->Id) == 0) {
        Charge(player, Goods::Money(avatar->Currency, avatar->Price));
        player.Avatars.OwnedItems[avatar->Id] = 1;
        player.Changed |= DataToUpdate::PurchasableInventory;
    }
    player.Details.SelectedAvatar = avatar->Id;
    OnDetailsChanged(player);
}

void Handle(Player& player, const ChangeDisplayNameRequest& request) {
    const std::string& name = request.NewName;
    // The last condition wants a letter or digit somewhere: four blanks have a valid length and
    // valid characters, but are refused.
    Require(name.size() >= kShortestName && name.size() <= kLongestName && std::ranges::all_of(name, IsNameCharacter) &&
                name.find_first_not_of(" ,") != std::string::npos,
            fmt::format("A name has {} to {} letters, digits, blanks or commas.", kShortestName, kLongestName));
    const auto bearsIt = [&name](const Neighbour& neighbour) { return neighbour.Details.DisplayName == name; };
    Require(std::ranges::none_of(player.World.Neighbours, bearsIt), "That name is taken.");
    player.Details.DisplayName = name;
    OnDetailsChanged(player);
}

}  // namespace tavo::server
