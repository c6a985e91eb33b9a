/*
 * Lists the schematics and forges gear from them. A forge request picks a design of the player's
 * current tier, passes all its checks, pays, draws a rarity and puts the new item in the
 * inventory. It then counts toward the next tier, so the item that completes a tier still belongs
 * to the old one. The draw uses the player's Dice, which advances the saved Luck.
 */
#include "server/content/world.h"
#include "server/rules/arena/arena.h"
#include "server/rules/arena/gear.h"
#include "server/rules/purse.h"

namespace tavo::server {
namespace {

// Fills in what armour and weapon schematics share. The returned reference stays good when the
// list grows, because the list holds pointers to the schematics.
template <class Schematic>
Schematic& AddSchematic(List<Schematic>& schematics, const GearDesign& design) {
    Schematic& schematic = *schematics.emplace_back(std::make_shared<Schematic>());
    schematic.Tier = design.Details().Tier;
    schematic.Materials = design.Materials;
    schematic.ImageOf = design.Details().ImageId;
    return schematic;
}

/// `chances` are percentages from common upwards.
ItemRarity DrawRarity(Random dice, const std::vector<int>& chances) {
    // The roll is 0 to 99, and each chance is taken off it until it drops below zero. With chances
    // 70, 25 and 5, a roll of 80 becomes 10, then -15, and gives the second rarity. If the chances
    // add up to less than 100, the remainder falls to Common.
    int roll = dice.Range(0, 100);
    for (int rarity = static_cast<int>(ItemRarity::Common); const int chance : chances) {
        roll -= std::max(chance, 0);
        if (roll < 0) return static_cast<ItemRarity>(rarity);
        ++rarity;
    }
    return ItemRarity::Common;
}

/// Finishing a tier earns a mythic augment; the highest tier is finished again and again.
void AdvanceTier(Player& player) {
    ArenaForgingUserProgression& progress = player.Arena.Forging;
    // With a goal of 5, the fifth item forged gets past this line and finishes the tier.
    if (++progress.ProgressionInTier < progress.TierProgressionGoal) return;
    progress.ProgressionInTier = 0;
    progress.CurrentTier = std::min(progress.CurrentTier + 1, player.World.Arena.HighestTier);
    ++player.Arena.Inventory.MythicAugments;
}

}  // namespace

ArenaForgingData ForgingDataOf(const Player& player) {
    ArenaForgingData data{.ArenaForgingProgression =
                              std::make_shared<ArenaForgingUserProgression>(player.Arena.Forging)};
    for (const GearDesign& design : player.World.Arena.Gear) {
        if (const auto* armor = std::get_if<ArenaArmorItem>(&design.Item)) {
            ArmorSchematic& schematic = AddSchematic(data.ArmorSchematics, design);
            schematic.ArmorType = armor->ArmorEquipType;
            schematic.ArmorClass = armor->AClass;
        } else {
            AddSchematic(data.WeaponSchematics, design).WeaponType = std::get<ArenaWeaponItem>(design.Item).WType;
        }
    }
    return data;
}

void Handle(Player& player, const ForgeItemRequest& request) {
    const ArenaContent& arena = player.World.Arena;
    ArenaInventory& inventory = player.Arena.Inventory;
    const int tier = player.Arena.Forging.CurrentTier;
    // An armour type of None marks a request for a weapon.
    const GearDesign* design = request.ArmorType == ArmorEquipmentType::None
                                   ? arena.FindWeapon(request.WeaponType, tier)
                                   : arena.FindArmor(request.ArmorType, request.ArmorClass, tier);
    Require(design, "The forge has no such schematic.");
    Require(std::ssize(inventory.Gear) < inventory.InventoryLimit, "Your inventory is full.");
    Require(!request.RareAugment || !request.MythicAugment, "Only one augment can be used.");
    Require(!request.RareAugment || inventory.RareAugments > 0, "You have no rare augment.");
    Require(!request.MythicAugment || inventory.MythicAugments > 0, "You have no mythic augment.");
    Charge(player, Goods{}.With(design->Materials));
    if (request.RareAugment) --inventory.RareAugments;
    if (request.MythicAugment) --inventory.MythicAugments;

    // Picks the row of chances: 0 without an augment, 1 with a rare one, 2 with a mythic one. The
    // configuration therefore needs three rows.
    const size_t row = request.MythicAugment ? 2 : request.RareAugment ? 1 : 0;
    const ItemRarity rarity = DrawRarity(player.Dice(), arena.Configuration.ArenaForgingQualityChances[row]);
    // The client shows the first item as the result.
    inventory.Gear.insert(inventory.Gear.begin(), MakeGear(player, *design, rarity));
    AdvanceTier(player);
    player.ArenaChanged |= ArenaDataToUpdate::Inventory | ArenaDataToUpdate::ArenaForgingData;
}

}  // namespace tavo::server
