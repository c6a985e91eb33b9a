#pragma once

#include <memory>

#include "protocol/messages/message_wrapper.h"
#include "protocol/records/arena_character.h"
#include "protocol/records/arena_configuration.h"
#include "protocol/records/arena_equipment.h"
#include "protocol/records/arena_forging.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

enum class ArenaDataToUpdate {
    None = 0,
    Profile = 1,
    Character = 2,
    Inventory = 4,
    BattleData = 8,
    ArenaConfiguration = 16,
    ArenaForgingData = 32
};

template <>
inline constexpr bool kIsFlags<ArenaDataToUpdate> = true;

/// The parts of the arena's state that changed. A part that is present replaces the held one whole.
struct ArenaDataUpdate : Message<MessageIdentifier::ArenaDataUpdate> {
    ArenaDataToUpdate Updated = ArenaDataToUpdate::None;  ///< For information; what counts is which parts are present.
    std::shared_ptr<ArenaUserProfile> ArenaProfile;
    std::shared_ptr<ArenaCharacter> ArenaChar;
    std::shared_ptr<ArenaInventory> Inventory;
    std::shared_ptr<ArenaBattleData> BattleData;
    std::shared_ptr<ArenaDataConfiguration> ArenaDataConfig;
    std::shared_ptr<KeshServer::ArenaForgingData> ArenaForgingData;

    void Fields(auto& field) {
        Message::Fields(field);
        field("Updated", Updated);
        field("ArenaProfile", ArenaProfile);
        field("ArenaChar", ArenaChar);
        field("Inventory", Inventory);
        field("BattleData", BattleData);
        field("ArenaDataConfig", ArenaDataConfig);
        field("ArenaForgingData", ArenaForgingData);
    }
};

}  // namespace tavo::KeshServer
