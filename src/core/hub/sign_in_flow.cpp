/*
 * Takes the player from start-up or a button press to a signed-in account, then has the host
 * connect to the server. Each path first makes sure that the service it needs has started, and
 * carries on in a continuation once it has. Automatic sign-in waits for both the authentication
 * service and Facebook. A player marked as a guest is linked to the chosen provider instead of
 * being signed in afresh. Sign-in results pass through Accept, which stores the user that the
 * later steps rely on.
 */
#include "core/hub/sign_in_flow.h"

#include "base/constants.h"
#include "engine/core/log.h"
#include "engine/platform/environment.h"
#include "engine/platform/local_settings.h"
#include "engine/time/clock.h"
#include "services/services.h"

namespace tavo {
namespace {

constexpr std::string_view kGPGSLoginKey = "GPGSLogin";
constexpr int kMaxGPGSRetries = 2;

// The mark is kept in the local settings, so it outlasts a restart. It decides between linking and
// a plain sign-in when a provider's button is pressed.
bool WasGuest() {
    return LocalSettings::GetInt(Constants::Prefs::Login::SignedInAsGuest) != 0;
}

// Reads the code at the moment of the call, so call it only after Play Games has authenticated the
// player.
Credential PlayGamesCredential() {
    return {SignInProvider::PlayGames, Services::Current().PlayGames->ServerAuthCode()};
}

}  // namespace

void SignInFlow::InitAndroid() {
    InitGPGS();
    // Both calls end in CheckIfAllInited. The one that finishes first finds the other's flag
    // unset, and the one that finishes last makes the decision.
    InitAuth(&SignInFlow::CheckIfAllInited);
    InitFacebook(&SignInFlow::CheckIfAllInited);
}

void SignInFlow::InitGPGS() {
    if (std::exchange(gpgsInited_, true)) return;
    Services::Current().PlayGames->Activate({.RequestServerAuthCode = true, .DebugLog = IsDevelopmentBuild()});
}

// Runs `ready` at once, inside this call, if the service is up, and otherwise when the check
// succeeds. On failure `ready` is dropped and the login panel appears. _authInited stays false
// then, so the next button press tries again.
void SignInFlow::InitAuth(const Then& ready) {
    if (_authInited) {
        ready(*this);
        return;
    }
    Services::Current().Auth->CheckDependencies(WeakBind(this, [ready](SignInFlow& flow, const auto& result) {
        if (result.Outcome != AuthOutcome::Succeeded) {
            Log::Error("The authentication service is not available: {}", result.Error);
            flow.OnServiceFailed();
            return;
        }
        flow.TavoAuthApp = Services::Current().Auth;
        flow.TavoAuth = result.Value;
        flow._authInited = true;
        ready(flow);
    }));
}

void SignInFlow::InitFacebook(const Then& ready) {
    FacebookKit& facebook = *Services::Current().Facebook;
    if (facebook.IsInitialised()) {
        FBOnInit(ready);
    } else {
        // The second callback stops game time while Facebook covers the game and starts it again
        // afterwards.
        facebook.Initialise(WeakBind(this, &SignInFlow::FBOnInit, ready),
                            [](bool gameShown) { Clock::SetTimeScale(gameShown ? 1 : 0); });
    }
}

void SignInFlow::FBOnInit(const Then& ready) {
    FacebookKit& facebook = *Services::Current().Facebook;
    if (!facebook.IsInitialised()) {
        Log::Error("Failed to Initialize the Facebook SDK");
        OnServiceFailed();
        return;
    }
    // This method runs for every Facebook login, but the app is activated only the first time.
    if (!std::exchange(_facebookInited, true)) facebook.ActivateApp();
    ready(*this);
}

void SignInFlow::OnServiceFailed() {
    serviceFailed_ = true;
    host_.SetLoginPanelShown(true);
}

void SignInFlow::CheckIfAllInited() {
    if (!_facebookInited || !_authInited) {
        // One service is still missing. The panel stays hidden while it may yet arrive, but stays
        // up if a service has already failed, so that the player can use the buttons.
        host_.SetLoginPanelShown(serviceFailed_);
    } else if (const auto login = Services::Current().Facebook->CurrentLogin()) {
        // A Facebook login that is still valid goes before the Play Games mark.
        AutoLogInWithFB(login->AccessToken);
    } else if (LocalSettings::GetInt(kGPGSLoginKey) == 1) {
        AutoLogInWithGPGS();
    } else {
        host_.SetLoginPanelShown(LocalSettings::GetInt(kGPGSLoginKey) == 0);
    }
}

void SignInFlow::AutoLogInWithFB(const std::string& token) {
    SignIn("AutoLogInWithFB", {SignInProvider::Facebook, token});
}

void SignInFlow::AutoLogInWithGPGS() {
    Services::Current().PlayGames->Authenticate(WeakBind(this, &SignInFlow::OnGPGSAuthenticated));
}

// With a limit of 2 there are three attempts: failures at 0 and 1 tries start another, and the
// failure at 2 shows the panel. As the count is kept, a later press that fails gets no automatic
// retry.
void SignInFlow::OnGPGSAuthenticated(bool succeeded) {
    host_.SetLoginPanelShown(false);
    if (succeeded) {
        SignIn("AutoLogInWithGPGS", PlayGamesCredential());
    } else if (GPGSTries >= kMaxGPGSRetries) {
        host_.SetLoginPanelShown(true);
    } else {
        ++GPGSTries;
        AutoLogInWithGPGS();
    }
}

void SignInFlow::LogInAsGuest() {
    host_.SetLoginPanelShown(false);
    LocalSettings::SetInt(Constants::Prefs::Login::SignedInAsGuest, 1);
    const auto onSignedIn = WeakBind(this, [](SignInFlow& flow, const SignInResult& result) {
        if (!flow.Accept("LogInAsGuest", result)) {
            flow.host_.SetLoginPanelShown(true);
            return;
        }
        Log::Info("E-mail: {}", flow.TavoAuthUser->Email());
        flow.host_.ConnectToServer();
    });
    // TavoAuth is null until the service is ready, so it is used only inside the continuation.
    InitAuth([onSignedIn](SignInFlow& flow) { flow.TavoAuth->SignInAnonymously(onSignedIn); });
}

void SignInFlow::LoginWithGPGS() {
    // Needed here because a start with a preset user id skips InitAndroid, and the login panel can
    // still appear after wrong credentials.
    InitGPGS();
    if (!WasGuest()) {
        AutoLogInWithGPGS();
        return;
    }
    // A guest gets a single attempt. If it fails, nothing changes and the panel stays as it is.
    Services::Current().PlayGames->Authenticate(WeakBind(this, [](SignInFlow& flow, bool succeeded) {
        if (succeeded) flow.LinkGuest(PlayGamesCredential());
    }));
}

void SignInFlow::LogInWithFacebook() {
    InitFacebook([](SignInFlow& flow) {
        Services::Current().Facebook->LogIn({"public_profile", "email"}, WeakBind(flow, &SignInFlow::FBAuthCallback));
    });
}

void SignInFlow::FBAuthCallback() {
    const auto login = Services::Current().Facebook->CurrentLogin();
    // Having no current login after the dialog is taken as a cancellation.
    if (!login) {
        Log::Info("User cancelled login");
    } else if (!WasGuest()) {
        AutoLogInWithFB(login->AccessToken);
    } else {
        Log::Info("Facebook user: {}", login->UserId);
        for (const std::string& permission : login->Permissions) Log::Info("Granted: {}", permission);
        LinkGuest({SignInProvider::Facebook, login->AccessToken});
    }
}

// `step` is a view that the callback uses later, so callers must pass text that lives on, such as
// a literal.
void SignInFlow::SignIn(std::string_view step, const Credential& credential) {
    const auto onSignedIn =
        WeakBind(this, [step, provider = credential.Provider](SignInFlow& flow, const SignInResult& result) {
            if (flow.Accept(step, result)) {
                flow.Finish(provider);
            } else if (result.Outcome == AuthOutcome::Failed) {
                flow.host_.SetLoginPanelShown(true);
            }
        });
    InitAuth([credential, onSignedIn](SignInFlow& flow) { flow.TavoAuth->SignIn(credential, onSignedIn); });
}

// Signs in anonymously first, because Link is called on the user that Accept has just stored in
// TavoAuthUser.
void SignInFlow::LinkGuest(const Credential& credential) {
    const auto onGuest = WeakBind(this, [credential](SignInFlow& flow, const SignInResult& result) {
        if (!flow.Accept("SignInAnonymously", result)) return;
        flow.TavoAuthUser->Link(credential, WeakBind(flow, &SignInFlow::OnLinked, credential));
    });
    InitAuth([onGuest](SignInFlow& flow) { flow.TavoAuth->SignInAnonymously(onGuest); });
}

void SignInFlow::OnLinked(const Credential& credential, const SignInResult& result) {
    if (Accept("Link", result)) Finish(credential.Provider);
    // Success has been finished above and a cancelled link ends here. Only a failed one goes on to
    // sign in with the credential itself.
    if (result.Outcome != AuthOutcome::Failed) return;

    // The credential has an account of its own, which takes the guest's place.
    if (credential.Provider == SignInProvider::Facebook) {
        SignIn("SignIn", credential);
        return;
    }
    // The attempt to link has used the first code up.
    Services::Current().PlayGames->RequestAnotherServerAuthCode(WeakBind(
        this,
        [](SignInFlow& flow, const std::string& code) { flow.SignIn("SignIn", {SignInProvider::PlayGames, code}); }));
}

bool SignInFlow::Accept(std::string_view step, const SignInResult& result) {
    switch (result.Outcome) {
        case AuthOutcome::Succeeded:
            TavoAuthUser = result.Value;
            Log::Info("User signed in successfully: {} ({})", TavoAuthUser->DisplayName(), TavoAuthUser->UserId());
            break;
        case AuthOutcome::Cancelled: Log::Error("{} was canceled.", step); break;
        case AuthOutcome::Failed: Log::Error("{} encountered an error: {}", step, result.Error); break;
    }
    return result.Outcome == AuthOutcome::Succeeded;
}

void SignInFlow::Finish(SignInProvider provider) {
    // This mark makes CheckIfAllInited sign in through Play Games at the next start. Facebook
    // needs none, since its current login is looked up there.
    if (provider == SignInProvider::PlayGames) LocalSettings::SetInt(kGPGSLoginKey, 1);
    host_.ConnectToServer();
}

}  // namespace tavo
