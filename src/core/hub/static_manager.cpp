/*
 * Starts the client and runs its start-up panels. On activation the hub subscribes to the network,
 * then takes one of three ways: it connects with a preset user id, lets a development build choose
 * a server, or begins the sign-in. The sign-in flow calls back into ConnectToServer, and the
 * network asks the hub for the identity token. The loading panel can be switched directly or
 * faded.
 */
#include "core/hub/static_manager.h"

#include "core/animation/instanced_animator_manager.h"
#include "engine/core/log.h"
#include "engine/platform/config.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "engine/platform/links.h"
#include "engine/platform/screen.h"
#include "engine/time/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/text/text.h"
#include "protocol/connection/network_manager.h"

namespace tavo {

void StaticManager::OnFirstActive() {
    OnWorldVisible(false);
    Screen::SetSleepAllowed(false);

    NetworkManager& network = *NetworkManager::Instance();
    // The hub is attached before anything below can connect, so that it gets the first message.
    network.OnData.Add(this, &StaticManager::OnData);
    network.Loading = this;
    network.SignIn = this;

    // Must come before the next line, which uses the guest button found here.
    FindWidgets();
    SetShown(GuestLoginButton, IsDevelopmentBuild());
    LoadAssets();

    if (!UserId.empty()) {
        network.Connect(UserId);
        SetShown(LoadingPanel, false);
        SetShown(LoginPanel, false);
    } else if (IsDevelopmentBuild()) {
        SetShown(ServerSelectPanel, true);
    } else {
        SignIn.InitAndroid();
    }
}

void StaticManager::OnDestroy() {
    // May be null if the network manager is already gone, and then there is nothing to unsubscribe
    // from.
    NetworkManager* network = NetworkManager::Existing();
    if (network) network->OnData.RemoveOwnedBy(this);
    InstancedManager::OnDestroy();
}

void StaticManager::FindWidgets() {
    if (LoadingPanel) LoadingText = LoadingPanel->Find<ui::Text>("LoadingText");
    if (LoginPanel) GuestLoginButton = LoginPanel->Find("Login/Content/Guest Login");
}

void StaticManager::LoadAssets() {
    StartRoutine(InstancedAnimatorManager::Instance()->LoadAnimationBundle(AssetPath("animationtexture")));
}

void StaticManager::SetServer(const std::string& address, const std::string& userId) {
    NetworkManager& network = *NetworkManager::Instance();
    // Set before either branch, because both can lead to a connection.
    if (!address.empty()) network.GameServerIp = address;
    SetShown(ServerSelectPanel, false);
    if (userId.empty()) {
        SignIn.InitAndroid();
    } else {
        network.Connect(userId);
        SetShown(LoginPanel, false);
    }
}

void StaticManager::ConnectToServer() {
    SetShown(LoginPanel, false);
    NetworkManager::Instance()->Connect();
}

// Needs a signed-in user, so check HasAuthUser first. A cancelled or failed request gives `done`
// an empty optional.
void StaticManager::RequestIdToken(TokenCallback done) {
    SignIn.TavoAuthUser->RequestIdToken([done = std::move(done)](const AuthResult<std::string>& result) {
        done(result.Outcome == AuthOutcome::Succeeded ? std::optional(result.Value) : std::nullopt);
    });
}

void StaticManager::SetShown(const Ref<SceneObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void StaticManager::SetLoadingText(std::string_view text, bool forceUpdate) {
    // LoadingText is looked up inside LoadingPanel, so finding the text means that the panel was
    // there as well.
    if (LoadingText && (forceUpdate || LoadingPanel->IsActive())) LoadingText->SetText(text);
}

void StaticManager::ShowLoadingPanel() {
    SetShown(LoadingPanel, true);
}

void StaticManager::HideLoadingPanel() {
    if (FirstTimeDone) SetShown(LoadingPanel, false);
}

void StaticManager::ShowLoadingPanelFadeIn(std::function<void()> callback) {
    // The fade sets alpha to 0 before the panel is switched on, which keeps it from flashing up at
    // full strength.
    FadeLoadingPanel(0, 1, std::move(callback));
    SetShown(LoadingPanel, true);
}

void StaticManager::HideLoadingPanelFadeOut(std::function<void()> callback) {
    FadeLoadingPanel(1, 0, [this, callback = std::move(callback)] {
        SetShown(LoadingPanel, false);
        if (callback) callback();
    });
}

void StaticManager::FadeLoadingPanel(float from, float to, std::function<void()> done) {
    // Inactive objects are searched too, because the panel is still switched off when a fade-in
    // begins.
    const Ref group = LoadingPanel ? LoadingPanel->GetInChildren<ui::FadeGroup>(Search::IncludeInactive) : nullptr;
    const auto setAlpha = WeakBind(group, [](ui::FadeGroup& fade, float alpha) { fade.Alpha = alpha; });
    setAlpha(from);
    // The tween runs without a panel as well, so `done` still comes after kFadeSeconds. It is
    // bound to the hub because the completion of HideLoadingPanelFadeOut holds a bare `this`.
    Tween::Value(from, to, kFadeSeconds, setAlpha).BindTo(this).OnComplete([setAlpha, done = std::move(done)] {
        // A panel that has faded out must be visible when a lost connection switches it on again.
        setAlpha(1.0f);
        if (done) done();
    });
}

void StaticManager::ShowRateUsDialog() {
    SetShown(RateUsPanel, true);
}

void StaticManager::GoToStore() {
    OpenLink(Config::Text("StorePage"));
}

}  // namespace tavo
