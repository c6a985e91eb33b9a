/*
 * Defines the requests that change the town: placing, moving, painting, upgrading and demolishing
 * buildings, buying land, crafting, gathering and completing quests. Buildings are addressed by
 * position, in most cases together with a building id, while crafting orders and quests have ids
 * of their own. Each class fixes its identifier through the Message base, and its Fields passes
 * the base's fields first and then the payload under the wire names. The constructors only store
 * their arguments, so the requests themselves enforce no ranges.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"
#include "protocol/messages/message_wrapper.h"
#include "protocol/records/map_data.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

struct BuildRequest : Message<MessageIdentifier::BuildReq> {
    int BuildingId = 0;
    int BuildingLevel = 0;
    Vector2Int RootPosition{0};  ///< A server cell.
    PlacementOrientation Orientation = PlacementOrientation::North;

    BuildRequest() = default;
    BuildRequest(int buildingId, int buildingLevel, Vector2Int rootPosition, PlacementOrientation orientation)
        : BuildingId(buildingId), BuildingLevel(buildingLevel), RootPosition(rootPosition), Orientation(orientation) {}

    // The quoted names are the contract with the other side. Renaming a member is harmless as long
    // as its string stays the same, and a new member travels only once it is listed here.
    void Fields(auto& field) {
        Message::Fields(field);
        field("BuildingId", BuildingId);
        field("BuildingLevel", BuildingLevel);
        field("RootPosition", RootPosition);
        field("Orientation", Orientation);
    }
};

// Counts in segments, not in cells like the building requests, so a cell position has to be
// converted before it is put here.
struct BuySegmentRequest : Message<MessageIdentifier::BuySegmentReq> {
    Vector2Int Position{0};  ///< In segment units.

    BuySegmentRequest() = default;
    // The constructors that take one argument are explicit, so that a bare position or id cannot
    // silently turn into a request.
    explicit BuySegmentRequest(Vector2Int position) : Position(position) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("Position", Position);
    }
};

// Identifies the building by its root cell alone and names no target level, unlike BuildRequest,
// which states the level.
struct UpgradeBuildingRequest : Message<MessageIdentifier::UpgradeBuildingReq> {
    Vector2Int BuildingPosition{0};  ///< Its root cell.

    UpgradeBuildingRequest() = default;
    explicit UpgradeBuildingRequest(Vector2Int buildingPosition) : BuildingPosition(buildingPosition) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("BuildingPosition", BuildingPosition);
    }
};

// Sends the id along with the position, so the request states both which kind of building is meant
// and where it stands.
struct DemolishRequest : Message<MessageIdentifier::DemolishReq> {
    int BuildingId = 0;
    Vector2Int RootPosition{0};

    DemolishRequest() = default;
    DemolishRequest(int buildingId, Vector2Int rootPosition) : BuildingId(buildingId), RootPosition(rootPosition) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("BuildingId", BuildingId);
        field("RootPosition", RootPosition);
    }
};

// InitialPosition tells where the building stands now and NewPosition where it is to go.
// Orientation is the one to have after the move, so a move without a turn still has to pass the
// current orientation, or the default North is sent.
struct RepositionBuildingRequest : Message<MessageIdentifier::RepositionBuildingReq> {
    int BuildingId = 0;
    int BuildingLevel = 0;
    Vector2Int InitialPosition{0};
    Vector2Int NewPosition{0};
    PlacementOrientation Orientation = PlacementOrientation::North;

    RepositionBuildingRequest() = default;
    // The two positions are neighbours of the same type, so swapping them compiles and asks for
    // the move the other way round.
    RepositionBuildingRequest(int buildingId, int buildingLevel, Vector2Int initialPosition, Vector2Int newPosition,
                              PlacementOrientation orientation)
        : BuildingId(buildingId),
          BuildingLevel(buildingLevel),
          InitialPosition(initialPosition),
          NewPosition(newPosition),
          Orientation(orientation) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("BuildingId", BuildingId);
        field("BuildingLevel", BuildingLevel);
        field("InitialPosition", InitialPosition);
        field("NewPosition", NewPosition);
        field("Orientation", Orientation);
    }
};

// Both colours travel in every request. They start at -1, unlike the id, which starts at 0.
struct PaintBuildingRequest : Message<MessageIdentifier::PaintBuildingReq> {
    int RoofColor = -1;
    int WallsColor = -1;
    int BuildingId = 0;
    Vector2Int Position{0};  ///< Its root cell.

    PaintBuildingRequest() = default;
    // The arguments come in another order than the members: building and position first, then roof
    // and walls. All but the position are ints, so the compiler will not catch a mix-up.
    PaintBuildingRequest(int buildingId, Vector2Int position, int roofColor, int wallsColor)
        : RoofColor(roofColor), WallsColor(wallsColor), BuildingId(buildingId), Position(position) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("RoofColor", RoofColor);
        field("WallsColor", WallsColor);
        field("BuildingId", BuildingId);
        field("Position", Position);
    }
};

struct GatherDirovRequest : Message<MessageIdentifier::GatherDirovReq> {
    int BuildingId = 0;
    Vector2Int Position{0};  ///< The building's root cell.

    GatherDirovRequest() = default;
    GatherDirovRequest(int buildingId, Vector2Int position) : BuildingId(buildingId), Position(position) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("BuildingId", BuildingId);
        field("Position", Position);
    }
};

// Shares its name with the enumerator in its template argument; the MessageIdentifier prefix keeps
// the two apart. By default it asks for one unit of item -1, so ItemId has to be set.
struct CraftingOrderReq : Message<MessageIdentifier::CraftingOrderReq> {
    int ItemId = -1;
    int64_t Amount = 1;

    CraftingOrderReq() = default;
    CraftingOrderReq(int itemId, int64_t amount) : ItemId(itemId), Amount(amount) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("ItemId", ItemId);
        field("Amount", Amount);
    }
};

// Refers to the order in the queue and not to the item: with two orders for the same item, only
// OrderId says which one is to go.
struct CraftingOrderCancelation : Message<MessageIdentifier::CraftingOrderCan> {
    int OrderId = 0;

    CraftingOrderCancelation() = default;
    explicit CraftingOrderCancelation(int orderId) : OrderId(orderId) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("OrderId", OrderId);
    }
};

struct CompleteQuestRequest : Message<MessageIdentifier::CompleteQuestReq> {
    int QuestId = 0;  ///< Of an order quest.

    CompleteQuestRequest() = default;
    explicit CompleteQuestRequest(int questId) : QuestId(questId) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("QuestId", QuestId);
    }
};

// Map quests are identified by text, order quests by number, so the two completion requests are
// not interchangeable.
struct CompleteMapQuestRequest : Message<MessageIdentifier::CompleteMapQuestReq> {
    NullableText MapQuestId;  ///< The quest's QuestGuid.

    CompleteMapQuestRequest() = default;
    explicit CompleteMapQuestRequest(NullableText mapQuestId) : MapQuestId(std::move(mapQuestId)) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("MapQuestId", MapQuestId);
    }
};

}  // namespace tavo::KeshServer
