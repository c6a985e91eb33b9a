/*
 * Checks the hero a client asks for and saves it. The new hero starts from BlankHero and takes
 * over the wished parts one by one, each through its own check against the saved point totals or
 * the inventory. The saved hero is replaced after the last check, so a refusal leaves it as it
 * was. Totals, points spent, item data and the class come from the server's side, whatever the
 * client sent for them.
 */
#include "server/content/world.h"
#include "server/rules/arena/arena.h"
#include "server/rules/arena/gear.h"
#include "server/rules/arena/learning.h"

namespace tavo::server {
namespace {

constexpr int kLeastAttribute = 1;

// The least value of an attribute is free, and points pay for what lies above it: 4, 1, 1 and 1
// spend 3 points. The sum is 64 bits wide, so four huge values cannot overflow it and pass as a
// small one.
CharacterAttributes CheckedAttributes(CharacterAttributes wish, int points) {
    int64_t spent = 0;
    for (const int value : {wish.Strength, wish.Dexterity, wish.Intellect, wish.Vitality}) {
        Require(value >= kLeastAttribute, "An attribute cannot go that low.");
        spent += value - kLeastAttribute;
    }
    Require(spent <= points, "You do not have that many attribute points.");
    wish.TotalPoints = points;
    wish.PointsSpent = static_cast<int>(spent);
    return wish;
}

CharacterSkills CheckedSkills(const ArenaContent& arena, const LearnedSkills& wish, int points) {
    if (const std::optional<std::string> fault = FindLearningFault(arena, wish, points)) throw Refusal(*fault);
    return {points, static_cast<int>(PointsSpentOn(wish)), wish};
}

/// The inventory's own record of a worn item: only its id is taken from the client.
template <class Item>
std::shared_ptr<Item> Owned(const ArenaInventory& inventory, const std::shared_ptr<Item>& worn) {
    if (!worn) return nullptr;
    // The cast also checks the kind of item: the id of a weapon sent for an armour slot gives null
    // and is refused.
    const auto item = std::dynamic_pointer_cast<Item>(
        FindBy(inventory.Gear, &ArenaEquipmentItem::ItemInstanceId, worn->ItemInstanceId));
    Require(item != nullptr, "That item is not in your inventory.");
    return item;
}

bool IsTwoHanded(const std::shared_ptr<ArenaWeaponItem>& weapon) {
    return OrEmpty(weapon).WeaponEquipType == WeaponEquipmentType::TwoHands;
}

/// A shield goes with any weapon: the lobby leaves a two-handed one in place when a shield is picked.
bool FitsOffHand(const CharacterEquipedGear& gear) {
    if (const auto armor = As<ArenaArmorItem>(gear.OffHand)) return armor->ArmorEquipType == ArmorEquipmentType::Shield;
    const auto weapon = As<ArenaWeaponItem>(gear.OffHand);
    // Comparing pointers is enough to catch one weapon held in both hands, since Owned has
    // replaced both by the inventory's records. A two-handed weapon rules out a second weapon in
    // either order.
    return !weapon || (weapon != gear.MainHand && !IsTwoHanded(weapon) && !IsTwoHanded(gear.MainHand));
}

CharacterEquipedGear CheckedGear(const ArenaInventory& inventory, const CharacterEquipedGear& wish) {
    CharacterEquipedGear gear{.MainHand = Owned(inventory, wish.MainHand), .OffHand = Owned(inventory, wish.OffHand)};
    Require(FitsOffHand(gear), "That does not fit your off hand.");
    for (const ArmorSlot& slot : kArmorSlots) {
        // The reference is bound to the slot just filled, so the next line checks the inventory's
        // type and not the client's.
        const auto& armor = gear.*slot.Member = Owned(inventory, wish.*slot.Member);
        Require(!armor || armor->ArmorEquipType == slot.Type, "That is not worn there.");
    }
    return gear;
}

}  // namespace

ArenaCharacter BlankHero(const PublicDetails& owner) {
    ArenaCharacter hero;
    hero.PublicDets = std::make_shared<PublicDetails>(owner);
    hero.Appearance = std::make_shared<CharacterAppearance>();
    hero.EquipedGear = std::make_shared<CharacterEquipedGear>();
    hero.BaseAttributes = std::make_shared<CharacterAttributes>(
        CharacterAttributes{0, 0, kLeastAttribute, kLeastAttribute, kLeastAttribute, kLeastAttribute});
    return hero;
}

void Handle(Player& player, const UpdateCharacterRequest& request) {
    const ArenaContent& arena = player.World.Arena;
    const ArenaCharacter& saved = player.Arena.Hero;
    const ArenaCharacter& wish = OrEmpty(request.Character);
    // Looks and attributes must be present because they are dereferenced below. Missing skills or
    // gear count as none.
    Require(wish.Appearance && wish.BaseAttributes, "That hero is incomplete.");

    ArenaCharacter hero = BlankHero(player.Details);
    *hero.Appearance = *wish.Appearance;
    *hero.BaseAttributes = CheckedAttributes(*wish.BaseAttributes, saved.BaseAttributes->TotalPoints);
    *hero.Skills = CheckedSkills(arena, OrEmpty(wish.Skills).SelectedSkills, saved.Skills->TotalPoints);
    *hero.EquipedGear = CheckedGear(player.Arena.Inventory, OrEmpty(wish.EquipedGear));
    // Follows from the checked skills, so it has to come after them.
    hero.CharacterClass = MainClassOf(arena, hero.Skills->SelectedSkills);
    player.Arena.Hero = hero;
    player.ArenaChanged |= ArenaDataToUpdate::Character;
}

}  // namespace tavo::server
