/*
 * Holds the forge's recipes and the player's progress in it. Weapon and armour recipes share a
 * base with the tier, materials and icon, and travel in two separate lists, so their type is known
 * without a cast. Each derived Fields visits the base part before its own.
 */
#pragma once

#include <memory>

#include "protocol/records/arena_equipment.h"
#include "protocol/records/dictionary.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// A recipe of the forge.
struct ArenaForgingEquipmentSchematic {
    int Tier = 0;
    // A null dictionary is distinct from an empty one, so check for it before looking up an item.
    Nullable<Dictionary<int, int>> Materials;  ///< Crafted item id to amount.
    int ImageOf = 0;                           ///< An icon id.

    virtual ~ArenaForgingEquipmentSchematic() = default;

    void Fields(auto& field) {
        field("Tier", Tier);
        field("Materials", Materials);
        field("ImageOf", ImageOf);
    }
};

struct WeaponSchematic : ArenaForgingEquipmentSchematic {
    // The member has the same name as its enum, so the type must be written with its namespace,
    // here and in the default value.
    KeshServer::WeaponType WeaponType = KeshServer::WeaponType::Axe;

    void Fields(auto& field) {
        ArenaForgingEquipmentSchematic::Fields(field);
        field("WeaponType", WeaponType);
    }
};

struct ArmorSchematic : ArenaForgingEquipmentSchematic {
    ArmorEquipmentType ArmorType = ArmorEquipmentType::None;
    // Qualified for the same reason as WeaponType above; ArmorType needs no qualifier because its
    // enum has another name.
    KeshServer::ArmorClass ArmorClass = KeshServer::ArmorClass::None;

    void Fields(auto& field) {
        ArenaForgingEquipmentSchematic::Fields(field);
        field("ArmorType", ArmorType);
        field("ArmorClass", ArmorClass);
    }
};

struct ArenaForgingUserProgression {
    int CurrentTier = 0;
    int ProgressionInTier = 0;
    int TierProgressionGoal = 0;

    void Fields(auto& field) {
        field("CurrentTier", CurrentTier);
        field("ProgressionInTier", ProgressionInTier);
        field("TierProgressionGoal", TierProgressionGoal);
    }
};

struct ArenaForgingData {
    Nullable<List<WeaponSchematic>> WeaponSchematics;
    Nullable<List<ArmorSchematic>> ArmorSchematics;
    // Null until a progression is set.
    std::shared_ptr<ArenaForgingUserProgression> ArenaForgingProgression;

    void Fields(auto& field) {
        field("WeaponSchematics", WeaponSchematics);
        field("ArmorSchematics", ArmorSchematics);
        field("ArenaForgingProgression", ArenaForgingProgression);
    }
};

}  // namespace tavo::KeshServer
