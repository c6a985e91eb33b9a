#pragma once

#include "services/sign_in/facebook_kit.h"

namespace tavo {

/// Knows one player, who grants whatever is asked. The login is kept in the local settings store.
class LocalFacebook : public FacebookKit {
public:
    bool IsInitialised() const override { return initialised_; }
    void Initialise(std::function<void()> done, std::function<void(bool)> onGameShown) override;
    void ActivateApp() override {}
    std::optional<FacebookLogin> CurrentLogin() const override;
    void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) override;

private:
    bool initialised_ = false;
    std::vector<std::string> granted_;
};

}  // namespace tavo
