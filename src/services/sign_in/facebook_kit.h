#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavo {

struct FacebookLogin {
    std::string AccessToken;  ///< Never logged.
    std::string UserId;
    std::vector<std::string> Permissions;  ///< Those that the player granted.
};

/// Sign-in with Facebook. Every answer arrives on the main thread.
class FacebookKit {
public:
    virtual ~FacebookKit() = default;

    virtual bool IsInitialised() const = 0;

    /// `done` runs whether or not it worked. `onGameShown` reports when the kit covers the game and uncovers it.
    virtual void Initialise(std::function<void()> done, std::function<void(bool shown)> onGameShown) = 0;

    /// Reports that the game was started.
    virtual void ActivateApp() = 0;

    /// The login that is open on this device; it outlasts the process.
    virtual std::optional<FacebookLogin> CurrentLogin() const = 0;

    /// Asks the player to log in. When `done` runs, CurrentLogin tells how it went.
    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) = 0;
};

}  // namespace tavo
