/*
 * Routes a signed-in player's request to the Handle overload for its class and collects the
 * messages that result. The request is tried against the town's list, then the arena's, and the
 * list that matches decides which update comes last as the answer. A Refusal thrown by a rule
 * becomes an error with the rule's own text; other exceptions pass through to the caller.
 */
#include "server/session/dispatch.h"

#include "server/rules/account/account.h"
#include "server/rules/arena/arena.h"
#include "server/rules/town/town.h"
#include "server/rules/trade/trade.h"
#include "server/session/updates.h"

namespace tavo::server {
namespace {

/// Handles the request if its class is one of `Requests`.
template <class... Requests>
bool HandleAs(Player& player, const MessagePtr& request) {
    // As yields null for a request of another class, so the result tells whether this class was
    // the right one. The overload of Handle is chosen at compile time.
    const auto attempt = [&player](const auto& typed) {
        if (typed) Handle(player, *typed);
        return typed != nullptr;
    };
    // The fold over || stops at the first match, so a request is handled once at most. A new class
    // of request has to be added to one of the lists below, or it is answered as unknown.
    return (attempt(As<Requests>(request)) || ...);
}

bool HandleInTown(Player& player, const MessagePtr& request) {
    return HandleAs<BuildRequest, UpgradeBuildingRequest, RepositionBuildingRequest, DemolishRequest,
                    PaintBuildingRequest, GatherDirovRequest, BuySegmentRequest, CraftingOrderReq,
                    CraftingOrderCancelation, CompleteQuestRequest, CompleteMapQuestRequest, GetAuctionsReqeust,
                    PurchaseItemRequest, CreateAuctionRequest, GetUserAuctionsRequest, RemoveAuctionRequest,
                    BuyAndSetAvatarRequest, ChangeDisplayNameRequest, AdStartRequest, AdCompletedRequest,
                    LeaderboardRequest>(player, request);
}

bool HandleInArena(Player& player, const MessagePtr& request) {
    return HandleAs<UpdateCharacterRequest, DeleteArenaItemRequest, ForgeItemRequest, InitiateBattleRequest>(player,
                                                                                                             request);
}

}  // namespace

MessagePtr Failure(ErrorResponse::ErrorIdType id, std::string reason) {
    return std::make_shared<ErrorResponse>(id, std::move(reason), id == ErrorResponse::ErrorIdType::WrongCredentials);
}

std::vector<MessagePtr> Dispatch(Player& player, const MessagePtr& request) {
    using enum ErrorResponse::ErrorIdType;
    std::vector<MessagePtr> messages;
    try {
        // The other side's update goes first, so that whoever awaits the answer finds the whole state current.
        if (HandleInTown(player, request)) {
            messages = {TakeArenaUpdate(player), TakeTownUpdate(player)};
        } else if (HandleInArena(player, request)) {
            messages = {TakeTownUpdate(player), TakeArenaUpdate(player)};
        } else {
            messages = {Failure(MalformedRequest, "The server does not know that request.")};
        }
    } catch (const Refusal& refusal) {
        // Nothing is rolled back here, so a handler should finish its checks before it changes the
        // player.
        messages = {Failure(WrongInput, refusal.what())};
    }
    // Takes out updates that are null, so callers can use each message without a test.
    std::erase(messages, nullptr);
    return messages;
}

}  // namespace tavo::server
