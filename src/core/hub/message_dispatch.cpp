// The state hub's handling of what the server sends.
#include <exception>

#include "core/hub/static_manager.h"
#include "core/settings/dynamic_resolution_manager.h"
#include "core/settings/sound_manager.h"
#include "engine/core/log.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/responses.h"

namespace tavo {

// Checks the class against the MessId first, because a mismatched message must reach neither the
// state nor the listeners. Dispatch runs before Interface and Guide so that both read the new
// state when they look at the hub's fields.
void StaticManager::OnData(const KeshServer::MessagePtr& message) {
    if (!message->FitsMessId()) {
        Log::Warning("Ignored a message whose class does not fit its MessId {}", static_cast<int>(message->MessId));
        return;
    }
    Dispatch(message);
    if (Interface) Interface->OnMessage(message);
    if (Guide) Guide->OnMessage(message);
}

// At most one branch runs. A message of a class not listed here changes no field, but OnData still
// passes it on.
void StaticManager::Dispatch(const KeshServer::MessagePtr& message) {
    using namespace KeshServer;
    if (const auto error = As<ErrorResponse>(message)) {
        OnError(*error);
    } else if (const auto reply = As<AuthResponse>(message)) {
        OnSignedIn(*reply);
    } else if (const auto update = As<DataUpdate>(message)) {
        OnDataUpdate(update);
    } else if (As<AppVersionUpdateResponse>(message)) {
        AppUpdateRequired();
    } else if (As<DebugMessage>(message)) {
        Log::Info("Received DEBUG message");
    } else if (const auto arena = As<ArenaDataUpdate>(message)) {
        Log::Info("Received ArenaDataUpdate");
        TakeArenaParts(*arena);
    }
}

void StaticManager::OnError(const KeshServer::ErrorResponse& error) {
    Log::Info("ERror: {}", std::string_view(error.ErrorDescription));
    // Other errors are only logged and the connection stays up.
    if (error.ErrorId != KeshServer::ErrorResponse::ErrorIdType::WrongCredentials) return;
    NetworkManager::Instance()->DisconnectAndStop();
    SetShown(LoginPanel, true);
}

void StaticManager::OnSignedIn(const KeshServer::AuthResponse& reply) {
    Log::Info("user logged in: {}", std::string_view(OrEmpty(OrEmpty(reply.User).PublicDets).DisplayName));
    LoggedUser = reply.User;
    SharedAppSettings = reply.AppSettings;
    // Init reads SharedAppSettings, so the assignment above has to come first.
    DynamicResolutionManager::Instance()->Init(OrEmpty(SharedAppSettings).DynamicResSettings);
    SavedDataState.AppendData(LoggedUser);
}

void StaticManager::AppUpdateRequired() {
    NetworkManager::Instance()->DisconnectAndStop();
    SetShown(UpdatePanel, true);
}

void StaticManager::OnDataUpdate(const std::shared_ptr<KeshServer::DataUpdate>& update) {
    SavedDataState.AppendData(*update);
    OnDataDiffUpdated(SavedDataState.DataDiff);
    // The catalogue goes in ahead of the map because OnMap leads to BuildPlacements, which hands
    // AvailableBuildings to the builder.
    if (update->AvailiableBuildings.IsPresent()) AvailableBuildings = update->AvailiableBuildings;
    if (update->Map) OnMap(*update);
    TakeTownParts(*update);
    LastDataUpdate = update;
}

// The first map is built even when it carries no placements, since its completion is what ends the
// loading. Later placements are built at once, or wait in QueuedPlacements while the first build
// runs. If maps A, B and C arrive during that time, A is built, C overwrites B, and C follows when
// A is done.
void StaticManager::OnMap(const KeshServer::DataUpdate& update) {
    Map = update.Map;
    UpdateMap(update, FirstTime);
    const auto& placements = update.Map->MapPlacements;
    if (FirstTime) {
        BuildPlacements(placements, WeakBind(this, &StaticManager::OnFirstTownBuilt));
    } else if (placements.IsPresent() && FirstTimeDone) {
        BuildPlacements(placements, {});
    } else if (placements.IsPresent()) {
        QueuedPlacements = placements;
    }
    // Cleared last, as UpdateMap and the branch above still need the old value.
    FirstTime = false;
}

void StaticManager::UpdateMap(const KeshServer::DataUpdate& update, bool firstTime) {
    try {
        if (Terrain) Terrain->GenerateTerrainFromData(update, firstTime);
    } catch (const std::exception& error) {
        Log::Error("The terrain cannot be generated: {}", error.what());
    }
}

void StaticManager::BuildPlacements(const KeshServer::List<KeshServer::MapPlacement>& placements,
                                    std::function<void()> completion) {
    if (Buildings) {
        Buildings->UpdateBuildings(placements, AvailableBuildings, std::move(completion));
    } else if (completion) {
        completion();
    }
}

void StaticManager::OnFirstTownBuilt() {
    FirstTimeDone = true;
    // FirstTimeDone is already true, so OnMap no longer queues. The exchange empties the queue
    // before its content is built, and the panel below goes without waiting for that second build.
    if (const auto queued = std::exchange(QueuedPlacements, std::nullopt)) BuildPlacements(*queued, {});
    SetShown(LoadingPanel, false);
    OnWorldVisible(true);
    SoundManager::Instance()->StartMusic();
    if (Guide) Guide->OnGameShowing();
}

}  // namespace tavo
