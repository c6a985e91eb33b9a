#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/app_settings_data_holder.h"
#include "base/instanced_manager.h"
#include "core/hub/hub_links.h"
#include "core/hub/server_state.h"
#include "core/hub/sign_in_flow.h"
#include "engine/core/event.h"
#include "protocol/connection/connection_host.h"

namespace tavo {

namespace KeshServer {
struct AuthResponse;
struct ErrorResponse;
}  // namespace KeshServer

namespace ui {
class Text;
}

/// The state hub. It starts the client, signs the player in, takes every message of the server into its copy of the
/// state (the fields of ServerState) and owns the start-up panels. It works with any of its references missing.
class StaticManager : public InstancedManager<StaticManager>,
                      public ServerState,
                      public LoadingDisplay,
                      public SignInSource,
                      private SignInHost {
public:
    static constexpr float kFadeSeconds = 0.2f;

    std::string UserId;  ///< When set, it is sent as the token at once and no sign-in service starts. Never logged.
    AppSettingsDataHolder LocalAppSettingsSO;

    Ref<SceneObject> LoginPanel;
    Ref<SceneObject> GuestLoginButton;  ///< Found at start.
    Ref<SceneObject> UpdatePanel;
    Ref<SceneObject> LoadingPanel;  ///< Holds a ui::FadeGroup and the child "LoadingText".
    Ref<SceneObject> ServerSelectPanel;
    Ref<SceneObject> RateUsPanel;
    Ref<ui::Text> LoadingText;  ///< Found at start.

    Ref<TerrainBuilder> Terrain;
    Ref<PlacementBuilder> Buildings;  ///< Without one, the first map completes at once.
    Ref<TownInterface> Interface;
    Ref<TownGuide> Guide;

    /// For every state update, while the fields are still the old ones.
    Event<const KeshServer::DataUpdateDiff&> OnDataDiffUpdated;
    /// Whether the main camera is to draw: false at start, true once the first town stands.
    Event<bool> OnWorldVisible;

    SignInFlow SignIn{*this};

    bool FirstTime = true;       ///< No map has arrived yet.
    bool FirstTimeDone = false;  ///< The first town has been built.
    bool InArena = false;        ///< The lobby or a battle is loaded.
    /// The newest placements of those that arrived during the first build.
    std::optional<KeshServer::List<KeshServer::MapPlacement>> QueuedPlacements;

    void LogInAsGuest() { SignIn.LogInAsGuest(); }
    void LoginWithGPGS() { SignIn.LoginWithGPGS(); }
    void LogInWithFacebook() { SignIn.LogInWithFacebook(); }
    /// Confirms the server-select panel. An empty address keeps the server, an empty user id starts the sign-in.
    void SetServer(const std::string& address, const std::string& userId);

    void OnData(const KeshServer::MessagePtr& message);

    /// Rich text. While the panel is hidden only a forced text is taken.
    void SetLoadingText(std::string_view text, bool forceUpdate = false);
    void ShowLoadingPanel() override;
    /// Ignored until the first town has been built.
    void HideLoadingPanel() override;
    void ShowLoadingPanelFadeIn(std::function<void()> callback = {});
    void HideLoadingPanelFadeOut(std::function<void()> callback = {});

    void ShowRateUsDialog();
    static void GoToStore();

    void SetConnectionText(const std::string& text) override { SetLoadingText(text); }
    int ClientVersion() const override { return LocalAppSettingsSO.AppVersion; }
    bool HasAuthUser() const override { return SignIn.TavoAuthUser != nullptr; }
    void RequestIdToken(TokenCallback done) override;

    void OnFirstActive() override;
    void OnDestroy() override;

private:
    static void SetShown(const Ref<SceneObject>& panel, bool shown);

    void FindWidgets();
    void LoadAssets();
    void SetLoginPanelShown(bool shown) override { SetShown(LoginPanel, shown); }
    void ConnectToServer() override;
    void FadeLoadingPanel(float from, float to, std::function<void()> done);

    void Dispatch(const KeshServer::MessagePtr& message);
    void OnError(const KeshServer::ErrorResponse& error);
    void OnSignedIn(const KeshServer::AuthResponse& reply);
    void OnDataUpdate(const std::shared_ptr<KeshServer::DataUpdate>& update);
    void AppUpdateRequired();
    void OnMap(const KeshServer::DataUpdate& update);
    void UpdateMap(const KeshServer::DataUpdate& update, bool firstTime);
    void BuildPlacements(const KeshServer::List<KeshServer::MapPlacement>& placements,
                         std::function<void()> completion);
    void OnFirstTownBuilt();
};

}  // namespace tavo
