#pragma once

#include <memory>
#include <string>

#include "protocol/records/values.h"

namespace tavo::KeshServer {

enum class MessageIdentifier {
    Error = 0,
    AuthReq = 1,
    AuthRes = 2,
    DataUpdate = 3,
    AppUpdate = 4,
    Debug = 5,
    BuildReq = 6,
    BuySegmentReq = 7,
    CraftingOrderReq = 8,
    CraftingOrderCan = 9,
    UpgradeBuildingReq = 10,
    CompleteQuestReq = 11,
    DemolishReq = 12,
    GetAuctionsReq = 13,
    CreateAuctionReq = 14,
    PurchaseItemReq = 15,
    GetUserAuctionsReq = 16,
    RemoveAuctionReq = 17,
    CompleteMapQuestReq = 18,
    RepositionBuildingReq = 19,
    BuyAndSetAvatarReq = 20,
    ChangeDisplayNameReq = 21,
    PaintBuildingReq = 23,
    GatherDirovReq = 24,
    AdUpdate = 25,
    AdStartedReq = 26,
    AdCompletedReq = 27,
    PingReq = 28,
    PingRes = 29,
    LeaderboardReq = 30,
    ArenaDataUpdate = 31,
    UpdateArenaCharReq = 32,
    DeleteArenaItemReq = 33,
    SearchArenaMatchReq = 34,
    InitiateBattleReq = 35,
    SelectSkillReq = 36,
    ClearSelectedSkillsReq = 37,
    ForgeItemReq = 38
};

struct ArenaDataUpdate;
struct DataUpdate;

/// The base of everything that crosses the connection. The sender chooses MessId, so it proves nothing about the
/// class: view a received message through As.
struct MessageWrapper {
    MessageIdentifier MessId = MessageIdentifier::Error;
    NullableText MessageGuid;  ///< Ties a reply to its request; absent when no reply is awaited.

    MessageWrapper() = default;
    virtual ~MessageWrapper() = default;

    /// The text that goes on the wire.
    std::string ToJson() const;

    /// Whether MessId is the one that its class is made with.
    virtual bool FitsMessId() const { return false; }

    bool IsError() const;
    bool IsData() const;

    /// These throw std::bad_cast for a message of another class.
    const DataUpdate& GetData() const;
    const ArenaDataUpdate& GetArenaData() const;

    void Fields(auto& field) {
        field("MessId", MessId);
        field("MessageGuid", MessageGuid);
    }

protected:
    explicit MessageWrapper(MessageIdentifier id) : MessId(id) {}
};

/// The base of a message class that carries `Id`.
template <MessageIdentifier Id>
struct Message : MessageWrapper {
    Message() : MessageWrapper(Id) {}

    bool FitsMessId() const override { return MessId == Id; }
};

using MessagePtr = std::shared_ptr<MessageWrapper>;

/// Like the members of the same names, but sharing the message; null for null.
std::shared_ptr<DataUpdate> GetData(const MessagePtr& message);
std::shared_ptr<ArenaDataUpdate> GetArenaData(const MessagePtr& message);

}  // namespace tavo::KeshServer
