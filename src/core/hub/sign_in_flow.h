#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "services/sign_in/auth_service.h"

namespace tavo {

/// What the sign-in needs from the screen and the connection.
class SignInHost {
public:
    virtual void SetLoginPanelShown(bool shown) = 0;
    /// An account is signed in.
    virtual void ConnectToServer() = 0;

protected:
    ~SignInHost() = default;
};

/// Signs the player in, by itself where it can, and links a guest's account to a provider. Owned by the state hub.
/// A service that has not started is started by the button that needs it.
class SignInFlow : public Referable {
public:
    explicit SignInFlow(SignInHost& host) : host_(host) {}

    /// Both are null until the authentication service is ready.
    std::shared_ptr<AuthService> TavoAuthApp;
    std::shared_ptr<Authenticator> TavoAuth;
    /// Set by every successful sign-in.
    std::shared_ptr<AuthUser> TavoAuthUser;

    /// Starts the services side by side, then signs in or shows the login panel.
    void InitAndroid();

    void LogInAsGuest();
    void LoginWithGPGS();
    void LogInWithFacebook();

private:
    /// A continuation that is dropped if the flow is gone by then.
    using Then = std::function<void(SignInFlow&)>;

    void InitGPGS();
    void InitAuth(const Then& ready);
    void InitFacebook(const Then& ready);
    void FBOnInit(const Then& ready);
    void OnServiceFailed();
    void CheckIfAllInited();

    void AutoLogInWithFB(const std::string& token);
    void AutoLogInWithGPGS();
    void OnGPGSAuthenticated(bool succeeded);
    void FBAuthCallback();

    void SignIn(std::string_view step, const Credential& credential);
    void LinkGuest(const Credential& credential);
    void OnLinked(const Credential& credential, const SignInResult& result);
    /// Keeps the user of a success and logs any outcome.
    bool Accept(std::string_view step, const SignInResult& result);
    void Finish(SignInProvider provider);

    SignInHost& host_;
    bool gpgsInited_ = false;
    bool _facebookInited = false;
    bool _authInited = false;
    bool serviceFailed_ = false;
    int GPGSTries = 0;  ///< Automatic retries so far; never reset.
};

}  // namespace tavo
