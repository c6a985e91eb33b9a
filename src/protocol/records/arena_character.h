/*
 * Describes an arena hero, the player's arena profile and a battle between two teams of heroes. A
 * hero gathers appearance, gear, base attributes and skills through shared pointers, any of which
 * may be null. Totals with gear are not stored: UpdateAttributes derives them whenever they are
 * asked for. Fields lists what travels, so the derived totals and the fighter's skill objects stay
 * local.
 */
#pragma once

#include <memory>
#include <vector>

#include "protocol/records/arena_equipment.h"
#include "protocol/records/dictionary.h"
#include "protocol/records/user.h"
#include "protocol/records/values.h"

namespace tavo {
// A forward declaration is enough because ArenaCharacter only holds shared pointers to it. It has
// to sit in tavo, outside KeshServer, or it would declare a different class.
class ArenaSkill;
}  // namespace tavo

namespace tavo::KeshServer {

/// Catalogue ids and a colour index; -1 where none is chosen.
struct CharacterAppearance {
    bool Male = true;
    int SelectedSkinId = -1;
    int SelectedFaceId = -1;
    int SelectedFaceDecalOne = -1;
    int SelectedFaceDecalTwo = -1;
    int SelectedHairColorId = -1;
    int SelectedFacialHairId = -1;
    int SelectedHairId = -1;

    void Fields(auto& field) {
        field("Male", Male);
        field("SelectedSkinId", SelectedSkinId);
        field("SelectedFaceId", SelectedFaceId);
        field("SelectedFaceDecalOne", SelectedFaceDecalOne);
        field("SelectedFaceDecalTwo", SelectedFaceDecalTwo);
        field("SelectedHairColorId", SelectedHairColorId);
        field("SelectedFacialHairId", SelectedFacialHairId);
        field("SelectedHairId", SelectedHairId);
    }
};

/// What a hero wears; an empty slot is null.
struct CharacterEquipedGear {
    std::shared_ptr<ArenaArmorItem> Helmet;
    std::shared_ptr<ArenaArmorItem> Shoulders;
    std::shared_ptr<ArenaArmorItem> Chest;
    std::shared_ptr<ArenaArmorItem> Gloves;
    std::shared_ptr<ArenaArmorItem> Boots;
    std::shared_ptr<ArenaArmorItem> Pants;
    std::shared_ptr<ArenaArmorItem> Back;
    std::shared_ptr<ArenaArmorItem> Amulet;
    std::shared_ptr<ArenaArmorItem> RingOne;
    std::shared_ptr<ArenaArmorItem> RingTwo;
    std::shared_ptr<ArenaWeaponItem> MainHand;
    // Held through the common base of armour and weapons, so readers have to view it as one or the
    // other; UpdateAttributes tries both.
    std::shared_ptr<ArenaEquipmentItem> OffHand;  ///< A shield or a second weapon.

    void Fields(auto& field) {
        field("Helmet", Helmet);
        field("Shoulders", Shoulders);
        field("Chest", Chest);
        field("Gloves", Gloves);
        field("Boots", Boots);
        field("Pants", Pants);
        field("Back", Back);
        field("Amulet", Amulet);
        field("RingOne", RingOne);
        field("RingTwo", RingTwo);
        field("MainHand", MainHand);
        field("OffHand", OffHand);
    }
};

/// The attribute points that the player has earned and spent.
struct CharacterAttributes {
    int TotalPoints = 0;
    int PointsSpent = 0;
    int Strength = 0;
    int Dexterity = 0;
    int Intellect = 0;
    int Vitality = 0;

    // With 10 points in total and 7 spent this is true; at 10 of 10 it is false. It relies on
    // PointsSpent and does not add up the four attributes, so both have to be kept in step when a
    // point is spent.
    bool HasUnspentPoints() const { return TotalPoints > PointsSpent; }

    void Fields(auto& field) {
        field("TotalPoints", TotalPoints);
        field("PointsSpent", PointsSpent);
        field("Strength", Strength);
        field("Dexterity", Dexterity);
        field("Intellect", Intellect);
        field("Vitality", Vitality);
        // Passes a value that has no member behind it, worked out by the method given as template
        // argument. The word template is required because the type of field is not known until
        // instantiation.
        field.template Computed<&CharacterAttributes::HasUnspentPoints>("HasUnspentPoints");
    }
};

/// A hero's attributes with the gear counted in.
struct UpdatedCharacterAttributes {
    // UpdateAttributes fills the first four members by position, as Strength, Dexterity,
    // Intellect, Vitality. Reordering these ints would still compile but mix up the totals.
    int Strength = 0;
    int Dexterity = 0;
    int Intellect = 0;
    int Vitality = 0;
    int Armor = 0;
    int MagicResistance = 0;

    // Compares all six values, so two results can be checked for a change in one step.
    bool operator==(const UpdatedCharacterAttributes&) const = default;
};

struct CharacterSkills {
    int TotalPoints = 0;
    int PointsSpent = 0;
    // The order carries meaning, so code that changes a level or copies the entries must not sort
    // them.
    Dictionary<int, int> SelectedSkills;  ///< Skill id to level, in the order in which a fighter builds them.

    void Fields(auto& field) {
        field("TotalPoints", TotalPoints);
        field("PointsSpent", PointsSpent);
        field("SelectedSkills", SelectedSkills);
    }
};

/// A hero.
struct ArenaCharacter {
    // Powers of two, so that one value can stand for a set of classes: Warrior with Mage is 1 + 8
    // = 9. A hero's own CharacterClass starts at None.
    enum class CharacterClasses {
        None = 0,
        Warrior = 1,
        Guardian = 2,
        Paladin = 4,
        Mage = 8,
        Warlock = 16,
        Priest = 32,
        Assassin = 64,
        Druid = 128,
        Ranger = 256
    };
    // Plain numbers, not bits. Intellect comes before Dexterity here, whereas the attribute
    // structs declare Dexterity first, so a value must not be used as an index into their members.
    enum class CharacterAttributesEnum { Strength = 0, Intellect = 1, Dexterity = 2, Vitality = 3 };

    std::shared_ptr<PublicDetails> PublicDets;  ///< Of its owner.
    CharacterClasses CharacterClass = CharacterClasses::None;
    std::shared_ptr<CharacterAppearance> Appearance;
    std::shared_ptr<CharacterEquipedGear> EquipedGear;
    std::shared_ptr<CharacterAttributes> BaseAttributes;
    // Created empty by the constructor, so a new hero can take skills at once. Fields also visits
    // the pointer itself, so code that handles a received hero should not count on it being set.
    std::shared_ptr<CharacterSkills> Skills;
    std::vector<std::shared_ptr<ArenaSkill>> ArenaSkills;  ///< Built by the hero's fighter; never read or written.

    ArenaCharacter();

    /// Works out the totals afresh.
    UpdatedCharacterAttributes UpdateAttributes() const;
    // Runs the whole calculation on each call and returns a copy: keep the result when several
    // values are needed, and do not expect changes to it to reach the hero.
    UpdatedCharacterAttributes UpdatedAttributes() const { return UpdateAttributes(); }

    void Fields(auto& field) {
        field("PublicDets", PublicDets);
        field("CharacterClass", CharacterClass);
        field("Appearance", Appearance);
        field("EquipedGear", EquipedGear);
        field("BaseAttributes", BaseAttributes);
        field("Skills", Skills);
    }
};

using CharacterClasses = ArenaCharacter::CharacterClasses;
using CharacterAttributesEnum = ArenaCharacter::CharacterAttributesEnum;

// Stands at namespace scope after the alias, since a variable template cannot be specialised
// inside the class. CharacterAttributesEnum gets no such mark here.
template <>
inline constexpr bool kIsFlags<CharacterClasses> = true;

struct ArenaUserProfile {
    NullableText UserId;
    int Rating = 0;

    void Fields(auto& field) {
        field("UserId", UserId);
        field("Rating", Rating);
    }
};

/// One battle as the server composed it.
struct ArenaBattleData {
    NullableText BattleId;
    // The list may be absent as well as empty, so check for null before taking the first hero.
    Nullable<List<ArenaCharacter>> TeamAlpha;  ///< The player's hero first.
    Nullable<List<ArenaCharacter>> TeamBravo;
    int TeamARating = 0;
    int TeamBRating = 0;

    void Fields(auto& field) {
        field("BattleId", BattleId);
        field("TeamAlpha", TeamAlpha);
        field("TeamBravo", TeamBravo);
        field("TeamARating", TeamARating);
        field("TeamBRating", TeamBRating);
    }
};

}  // namespace tavo::KeshServer
