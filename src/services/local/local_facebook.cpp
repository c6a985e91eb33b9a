/*
 * Answers the Facebook kit's calls with fixed values: LogIn sets a flag in the settings store, and
 * CurrentLogin yields the same player for as long as that flag is there.
 */
#include "services/local/local_facebook.h"

#include "engine/platform/local_settings.h"
#include "services/local/answer_later.h"

namespace tavo {
namespace {

constexpr std::string_view kFacebookLoggedInKey = "LocalFacebook.LoggedIn";

}  // namespace

void LocalFacebook::Initialise(std::function<void()> done, std::function<void(bool)>) {
    initialised_ = true;
    AnswerLater(std::move(done));
}

std::optional<FacebookLogin> LocalFacebook::CurrentLogin() const {
    if (!LocalSettings::Has(kFacebookLoggedInKey)) return std::nullopt;
    // Permissions live in this object alone, so a login kept from an earlier run lists none until
    // LogIn is called.
    return FacebookLogin{.AccessToken = "player", .UserId = "local", .Permissions = granted_};
}

void LocalFacebook::LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) {
    granted_ = readPermissions;
    LocalSettings::SetInt(kFacebookLoggedInKey, 1);
    AnswerLater(std::move(done));
}

}  // namespace tavo
