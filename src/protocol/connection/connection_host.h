#pragma once

#include <functional>
#include <optional>
#include <string>

// What the connection needs from the layers above it. It calls them on the main thread only.
namespace tavo {

/// The panel that covers the game while it cannot be played.
class LoadingDisplay {
public:
    virtual void ShowLoadingPanel() = 0;
    virtual void HideLoadingPanel() = 0;
    /// Sets the panel's text and nothing else.
    virtual void SetConnectionText(const std::string& text) = 0;

protected:
    ~LoadingDisplay() = default;
};

/// What a sign-in is made of.
class SignInSource {
public:
    /// Takes the token, or none when the request failed; to be called on the main thread.
    using TokenCallback = std::function<void(std::optional<std::string>)>;

    virtual int ClientVersion() const = 0;
    /// Whether the authentication service has a signed-in user. Without one, a reconnect repeats the last token.
    virtual bool HasAuthUser() const = 0;
    /// Asks for a fresh ID token of that user.
    virtual void RequestIdToken(TokenCallback done) = 0;

protected:
    ~SignInSource() = default;
};

}  // namespace tavo
