/*
 * Defines the arena requests: changing the hero, deleting or forging items, looking for a match,
 * starting a battle and choosing skills. Each class fixes its identifier through the Message base
 * and lists its payload in Fields, after the base's own two fields. Requests with an empty body
 * are told apart by MessId alone.
 */
#pragma once

#include <memory>
#include <utility>

#include "protocol/messages/message_wrapper.h"
#include "protocol/records/arena_character.h"
#include "protocol/records/arena_equipment.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

// Carries a whole hero rather than a difference. The pointer is shared with the caller, so a
// change made to the hero before the request is turned into text shows up in what is sent.
struct UpdateCharacterRequest : Message<MessageIdentifier::UpdateArenaCharReq> {
    std::shared_ptr<ArenaCharacter> Character;

    UpdateCharacterRequest() = default;
    explicit UpdateCharacterRequest(std::shared_ptr<ArenaCharacter> character) : Character(std::move(character)) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("Character", Character);
    }
};

struct DeleteArenaItemRequest : Message<MessageIdentifier::DeleteArenaItemReq> {
    NullableText ItemInstanceId;

    DeleteArenaItemRequest() = default;
    explicit DeleteArenaItemRequest(NullableText itemInstanceId) : ItemInstanceId(std::move(itemInstanceId)) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("ItemInstanceId", ItemInstanceId);
    }
};

struct SearchArenaMatchRequest : Message<MessageIdentifier::SearchArenaMatchReq> {};

// Each teammate is asked for by class, not by hero. CharacterClasses is a flags type whose None is
// 0, and both members start there.
struct InitiateBattleRequest : Message<MessageIdentifier::InitiateBattleReq> {
    CharacterClasses TeammateClassOne = CharacterClasses::None;
    CharacterClasses TeammateClassTwo = CharacterClasses::None;

    InitiateBattleRequest() = default;
    InitiateBattleRequest(CharacterClasses teammateClassOne, CharacterClasses teammateClassTwo)
        : TeammateClassOne(teammateClassOne), TeammateClassTwo(teammateClassTwo) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("TeammateClassOne", TeammateClassOne);
        field("TeammateClassTwo", TeammateClassTwo);
    }
};

struct SelectSkillRequest : Message<MessageIdentifier::SelectSkillReq> {
    int SkillID = 0;

    SelectSkillRequest() = default;
    explicit SelectSkillRequest(int skillId) : SkillID(skillId) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("SkillID", SkillID);
    }
};

struct ClearSelectedSkillsRequest : Message<MessageIdentifier::ClearSelectedSkillsReq> {};

// Has no constructor for its payload, so callers set the members one by one. ArmorType and
// ArmorClass start at None, but WeaponType starts at Axe: an untouched request still names a
// weapon.
struct ForgeItemRequest : Message<MessageIdentifier::ForgeItemReq> {
    bool RareAugment = false;
    bool MythicAugment = false;
    ArmorEquipmentType ArmorType = ArmorEquipmentType::None;
    // The member bears the name of its type and hides it inside the class, so the type is written
    // with its namespace; the same holds for WeaponType below.
    KeshServer::ArmorClass ArmorClass = KeshServer::ArmorClass::None;
    KeshServer::WeaponType WeaponType = KeshServer::WeaponType::Axe;

    void Fields(auto& field) {
        Message::Fields(field);
        field("RareAugment", RareAugment);
        field("MythicAugment", MythicAugment);
        field("ArmorType", ArmorType);
        field("ArmorClass", ArmorClass);
        field("WeaponType", WeaponType);
    }
};

/// Has no identifier of its own.
struct BattleCompleteRequest : MessageWrapper {};

}  // namespace tavo::KeshServer
