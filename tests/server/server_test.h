/*
 * Gives the server tests one signed-in player on a LocalServer whose clock moves only when told
 * to. Requests go straight to Ask; State and Edit read and change the stored player without one.
 * Do expects success and ExpectRefused expects an error that leaves the player's belongings alone.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/messages/arena_requests.h"
#include "protocol/messages/market_requests.h"
#include "protocol/messages/town_requests.h"
#include "protocol/wire/record_json.h"
#include "server/local_server.h"
#include "server/player/preparation.h"

namespace tavo::server {

inline constexpr int64_t kTestEpoch = 1'800'000'000;
inline constexpr int kPlank = 1;
inline constexpr int kCottage = 1;

/// One player on a server with a stepped clock, asked without a connection.
class ServerTest : public testing::Test {
protected:
    // Signing in first means that the player exists before a test body reads or edits it.
    void SetUp() override { Send(AuthRequest(kToken, 1)); }

    // Ask returns a list of messages, and the last one is taken as the answer.
    template <class Request>
    MessagePtr Send(Request request) {
        return Server.Ask(kToken, std::make_shared<Request>(std::move(request))).back();
    }

    /// The answer, which must be an update of that class.
    template <class Update = DataUpdate, class Request>
    Update Do(Request request) {
        const MessagePtr reply = Send(std::move(request));
        if (const auto update = As<Update>(reply)) return *update;
        // Throwing ends the test here and shows the answer, so callers can use the result
        // unchecked.
        throw std::runtime_error("unexpected answer " + reply->ToJson());
    }

    /// The request must be refused with those words, and cost nothing.
    template <class Request>
    void ExpectRefused(Request request, const std::string& words) {
        const std::string before = Belongings();
        // If the reply is no error, OrEmpty supplies an empty one, so the check fails without
        // dereferencing null.
        EXPECT_THAT(OrEmpty(As<ErrorResponse>(Send(std::move(request)))).ErrorDescription, testing::HasSubstr(words));
        EXPECT_TRUE(Belongings() == before) << words;
    }

    PlayerState State() { return Server.ReadPlayer(kToken); }
    void Edit(const std::function<void(Player&)>& edit) { Server.EditPlayer(kToken, edit); }
    void StartRich(int level) {
        Edit([level](Player& player) {
            SetLevel(player, level);
            MakeRich(player);
        });
    }

    static constexpr const char* kToken = "tester";
    LocalServer Server{{.WebPort = std::nullopt, .SteppedClock = kTestEpoch}};

private:
    std::string Belongings() {
        // LastId and Luck are left out of the comparison: a refused request may move them on.
        PlayerState state = State();
        state.LastId = 0;
        state.Luck = 0;
        return WriteJson(state, kLosslessJson);
    }
};

}  // namespace tavo::server
