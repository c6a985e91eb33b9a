#pragma once

#include <functional>
#include <memory>
#include <string>

// The authentication service. Every answer arrives on the main thread.
namespace tavo {

enum class AuthOutcome { Succeeded, Cancelled, Failed };

template <class T>
struct AuthResult {
    AuthOutcome Outcome = AuthOutcome::Succeeded;
    T Value{};          ///< Set when it succeeded.
    std::string Error;  ///< Set when it failed.
};

enum class SignInProvider { PlayGames, Facebook };

/// A provider's proof of who the player is.
struct Credential {
    SignInProvider Provider = SignInProvider::PlayGames;
    std::string Secret;  ///< A server auth code or an access token; never logged.
};

class AuthUser;
using SignInResult = AuthResult<std::shared_ptr<AuthUser>>;
using SignInCallback = std::function<void(const SignInResult&)>;
using IdTokenCallback = std::function<void(const AuthResult<std::string>&)>;

/// A signed-in account.
class AuthUser {
public:
    virtual ~AuthUser() = default;

    virtual std::string UserId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string Email() const = 0;

    /// Asks for a fresh token that proves this account to the game server.
    virtual void RequestIdToken(IdTokenCallback done) = 0;

    /// Makes `credential` lead to this account from now on. Fails when it belongs to another.
    virtual void Link(const Credential& credential, SignInCallback done) = 0;
};

/// Signs accounts in.
class Authenticator {
public:
    virtual ~Authenticator() = default;

    /// Yields this device's guest account, made on first use.
    virtual void SignInAnonymously(SignInCallback done) = 0;
    virtual void SignIn(const Credential& credential, SignInCallback done) = 0;
};

class AuthService {
public:
    using ReadyCallback = std::function<void(const AuthResult<std::shared_ptr<Authenticator>>&)>;

    virtual ~AuthService() = default;

    /// Checks, and mends where it can, what the service depends on. A failure's `Error` is the status found.
    virtual void CheckDependencies(ReadyCallback done) = 0;
};

}  // namespace tavo
