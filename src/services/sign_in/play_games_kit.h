#pragma once

#include <functional>
#include <string>

namespace tavo {

/// Sign-in with Google Play Games. Every answer arrives on the main thread.
class PlayGamesKit {
public:
    struct Configuration {
        bool RequestServerAuthCode = false;
        bool ForceRefreshToken = false;
        bool DebugLog = false;
    };

    virtual ~PlayGamesKit() = default;

    /// Configures the kit and makes it the game's social platform.
    virtual void Activate(const Configuration& configuration) = 0;

    /// Authenticates the device's player.
    virtual void Authenticate(std::function<void(bool succeeded)> done) = 0;

    /// The code of the last authentication; it is good for one use.
    virtual std::string ServerAuthCode() const = 0;

    /// Asks for a new code, authenticating again if need be.
    virtual void RequestAnotherServerAuthCode(std::function<void(const std::string& code)> done) = 0;
};

}  // namespace tavo
