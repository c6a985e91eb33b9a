/*
 * Keeps accounts in LocalSettings, where a key for the guest or for a credential leads to an
 * account's id. Signing in reads the id under its key, and Link writes the current user's id under
 * another key, so that both lead to one account. Results are posted through AnswerLater.
 */
#include "services/local/local_auth_service.h"

#include <random>

#include <fmt/format.h>

#include "engine/platform/local_settings.h"
#include "services/local/answer_later.h"

namespace tavo {
namespace {

constexpr std::string_view kGuestAccountKey = "LocalAuth.Guest";

std::string LinkKey(const Credential& credential) {
    // Any provider other than PlayGames gets the Facebook key.
    const bool playGames = credential.Provider == SignInProvider::PlayGames;
    return fmt::format("LocalAuth.{}.{}", playGames ? "PlayGames" : "Facebook", credential.Secret);
}

/// The account stored under `key`; a new one if there is none.
std::string AccountAt(std::string_view key) {
    if (!LocalSettings::Has(key)) {
        std::random_device entropy;
        // Each half is padded to eight hex digits, so 0x1f and 0xa give "0000001f0000000a".
        LocalSettings::SetText(key, fmt::format("{:08x}{:08x}", entropy(), entropy()));
    }
    return LocalSettings::GetText(key);
}

class LocalUser : public AuthUser, public std::enable_shared_from_this<LocalUser> {
public:
    explicit LocalUser(std::string id) : id_(std::move(id)) {}

    std::string UserId() const override { return id_; }
    std::string DisplayName() const override { return "Local player"; }
    std::string Email() const override { return {}; }

    void RequestIdToken(IdTokenCallback done) override {
        // The counter makes each token of this object differ: the first ends in ".1", the next in
        // ".2".
        AnswerLater(std::move(done), AuthResult<std::string>{.Value = fmt::format("local.{}.{}", id_, ++tokensMade_)});
    }

    void Link(const Credential& credential, SignInCallback done) override {
        const std::string key = LinkKey(credential);
        // An unused credential falls back to id_ and passes, as does one already linked to this
        // account. Only a different stored id is refused.
        if (LocalSettings::GetText(key, id_) != id_) {
            AnswerLater(std::move(done), SignInResult{.Outcome = AuthOutcome::Failed,
                                                      .Error = "the credential belongs to another account"});
            return;
        }
        LocalSettings::SetText(key, id_);
        // This needs the user to be owned by a shared_ptr, as SignInAt makes it; otherwise
        // shared_from_this throws.
        AnswerLater(std::move(done), SignInResult{.Value = shared_from_this()});
    }

private:
    std::string id_;
    int tokensMade_ = 0;
};

class LocalAuthenticator : public Authenticator {
public:
    void SignInAnonymously(SignInCallback done) override { SignInAt(kGuestAccountKey, std::move(done)); }
    void SignIn(const Credential& credential, SignInCallback done) override {
        SignInAt(LinkKey(credential), std::move(done));
    }

private:
    static void SignInAt(std::string_view key, SignInCallback done) {
        // AccountAt runs now, not in the next frame, so the key need only last for this call.
        AnswerLater(std::move(done), SignInResult{.Value = std::make_shared<LocalUser>(AccountAt(key))});
    }
};

}  // namespace

void LocalAuthService::CheckDependencies(ReadyCallback done) {
    AnswerLater(std::move(done),
                AuthResult<std::shared_ptr<Authenticator>>{.Value = std::make_shared<LocalAuthenticator>()});
}

}  // namespace tavo
