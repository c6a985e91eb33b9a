/*
 * Answers sign-in from fixed values: authentication reports success every time, and both ways to
 * get a server auth code yield the same one, with callbacks handed to AnswerLater.
 */
#pragma once

#include "services/local/answer_later.h"
#include "services/sign_in/play_games_kit.h"

namespace tavo {

/// Knows one player, who is always let in.
class LocalPlayGames : public PlayGamesKit {
public:
    void Activate(const Configuration&) override {}
    void Authenticate(std::function<void(bool)> done) override { AnswerLater(std::move(done), true); }
    std::string ServerAuthCode() const override { return "player"; }
    void RequestAnotherServerAuthCode(std::function<void(const std::string&)> done) override {
        AnswerLater(std::move(done), ServerAuthCode());
    }
};

}  // namespace tavo
