/*
 * Defines what the server sends back besides state updates: errors, the answer to signing in, the
 * demand for a newer client, a debug grid and the answer to a ping. Each class fixes its
 * identifier through the Message base. A reply that answers a request is matched by the inherited
 * MessageGuid, not by anything declared here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "protocol/messages/message_wrapper.h"
#include "protocol/records/shared_settings.h"
#include "protocol/records/user.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

// Its identifier is 0, which is also what a bare MessageWrapper starts with, so MessId 0 alone
// does not make a message an error; IsError looks at the class.
struct ErrorResponse : Message<MessageIdentifier::Error> {
    enum class ErrorIdType {
        MalformedRequest = 0,
        UserLoggedIn = 1,
        WrongCredentials = 2,
        WrongInput = 3,
        Broadcast = 4
    };

    NullableText ErrorDescription;
    ErrorIdType ErrorId = ErrorIdType::MalformedRequest;
    // Independent of ErrorId: any kind of error can be sent as fatal or not, and the one-argument
    // constructor leaves it false.
    bool Fatal = false;

    ErrorResponse() = default;
    explicit ErrorResponse(ErrorIdType errorId) : ErrorId(errorId) {}
    ErrorResponse(ErrorIdType errorId, NullableText description, bool fatal)
        : ErrorDescription(std::move(description)), ErrorId(errorId), Fatal(fatal) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("ErrorDescription", ErrorDescription);
        field("ErrorId", ErrorId);
        field("Fatal", Fatal);
    }
};

struct AuthResponse : Message<MessageIdentifier::AuthRes> {
    // The member hides the type User inside this class, hence the namespace in front. It is null
    // until set.
    std::shared_ptr<KeshServer::User> User;
    std::shared_ptr<SharedSettings> AppSettings;

    AuthResponse() = default;
    explicit AuthResponse(std::shared_ptr<KeshServer::User> user) : User(std::move(user)) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("User", User);
        field("AppSettings", AppSettings);
    }
};

/// This client is too old to play.
struct AppVersionUpdateResponse : Message<MessageIdentifier::AppUpdate> {};

struct DebugMessage : Message<MessageIdentifier::Debug> {
    Nullable<std::vector<std::vector<int16_t>>> AvailabilityGrid;  ///< By rows.

    void Fields(auto& field) {
        Message::Fields(field);
        field("AvailabilityGrid", AvailabilityGrid);
    }
};

struct PingResponse : Message<MessageIdentifier::PingRes> {};

}  // namespace tavo::KeshServer
