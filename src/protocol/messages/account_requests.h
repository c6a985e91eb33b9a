/*
 * Defines the requests about the signed-in account, the leaderboard and rewarded ads, each tied by
 * its template argument to one message identifier. Constructing a request, even by default,
 * already sets that identifier, so callers fill in only the payload. Fields then hands each member
 * with its wire name to whatever visitor it is given. A class without a Fields of its own inherits
 * the base's and so carries just MessId and MessageGuid.
 */
#pragma once

#include <utility>

#include "protocol/messages/message_wrapper.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

struct AuthRequest : Message<MessageIdentifier::AuthReq> {
    NullableText Token;  ///< The ID token of the authentication service; never to be logged.
    int Version = -1;    ///< Of the client.

    AuthRequest() = default;
    AuthRequest(NullableText token, int version) : Token(std::move(token)), Version(version) {}

    // Hides the inherited Fields, so the base call has to stay: without it MessId and MessageGuid
    // would never reach the visitor.
    void Fields(auto& field) {
        Message::Fields(field);
        field("Token", Token);
        field("Version", Version);
    }
};

struct PingRequest : Message<MessageIdentifier::PingReq> {};

struct BuyAndSetAvatarRequest : Message<MessageIdentifier::BuyAndSetAvatarReq> {
    int AvatarId = 0;

    BuyAndSetAvatarRequest() = default;
    explicit BuyAndSetAvatarRequest(int avatarId) : AvatarId(avatarId) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("AvatarId", AvatarId);
    }
};

struct ChangeDisplayNameRequest : Message<MessageIdentifier::ChangeDisplayNameReq> {
    NullableText NewName;

    ChangeDisplayNameRequest() = default;
    explicit ChangeDisplayNameRequest(NullableText newName) : NewName(std::move(newName)) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("NewName", NewName);
    }
};

struct LeaderboardRequest : Message<MessageIdentifier::LeaderboardReq> {};

enum class AdType { None = 0, Coins = 1, Diamonds = 2 };

// The reward is named only when the ad starts; AdCompletedRequest has no Type to repeat it.
struct AdStartRequest : Message<MessageIdentifier::AdStartedReq> {
    AdType Type = AdType::None;

    AdStartRequest() = default;
    explicit AdStartRequest(AdType type) : Type(type) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("Type", Type);
    }
};

struct AdCompletedRequest : Message<MessageIdentifier::AdCompletedReq> {};

}  // namespace tavo::KeshServer
