#pragma once

#include <variant>

#include "protocol/messages/arena_data_update.h"

namespace tavo::server {

using namespace KeshServer;

inline constexpr int kFirstTier = 1;

/// One kind of gear at one tier: how the forge makes it and what comes out.
struct GearDesign {
    std::variant<ArenaWeaponItem, ArenaArmorItem> Item;  ///< With the values of a common item of the first tier.
    CharacterAttributesEnum Attribute = CharacterAttributesEnum::Strength;  ///< The one it raises.
    int AttributeBonus = 0;
    Dictionary<int, int> Materials;

    const ArenaEquipmentItem& Details() const;
};

/// How a made-up hero of one class is equipped. Its weapons meet the needs of all that class's skills.
struct ClassKit {
    enum class OffHandUse { Nothing, Shield, Weapon };

    CharacterClasses Class = CharacterClasses::None;
    CharacterAttributesEnum Attribute = CharacterAttributesEnum::Strength;
    ArmorClass Armour = ArmorClass::None;
    std::vector<WeaponType> Weapons;
    OffHandUse OffHand = OffHandUse::Nothing;
};

/// Points that grow with the player's level.
struct PointAllowance {
    int First = 0;
    int PerLevel = 0;

    int At(int level) const { return First + PerLevel * (level - 1); }
};

/// The arena's part of the world: arena.json, gear.json and the files of skills/.
struct ArenaContent {
    ArenaDataConfiguration Configuration;
    std::vector<GearDesign> Gear;
    std::vector<ClassKit> Kits;
    PointAllowance AttributePoints;
    PointAllowance SkillPoints;
    ArenaInventory StartInventory;  ///< Its limit and augments; the gear is named below, by look.
    std::vector<int> StartWorn;
    std::vector<int> StartCarried;
    int ItemsPerTier = 0;  ///< Forged before the next tier opens.
    int HighestTier = 0;
    float PowerPerTier = 0;  ///< The share by which damage and protection grow.
    float PowerPerRarity = 0;
    int FoeHandicap = 0;  ///< Attribute points that each foe has fewer than the player, whose gear has gaps.
    int HairColours = 0;
    int Rating = 0;

    /// Each of these is null when there is none. A look is found at its lowest tier, and a shield has no class.
    const GearDesign* FindLook(int lookId) const;
    const GearDesign* FindWeapon(WeaponType type, int tier) const;
    const GearDesign* FindArmor(ArmorEquipmentType type, ArmorClass armorClass, int tier) const;
    const ArenaSkillServerData* FindSkill(int skillId) const;
};

}  // namespace tavo::server
