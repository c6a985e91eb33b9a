/*
 * Takes the player from a battle request into the loaded battle, under an overlay that shows both
 * teams. RequestBattle sends the chosen teammates and hands a usable reply to its callback.
 * PresentBattle fills the portraits, fades the overlay in, holds it for a while and then calls
 * LoadBattle, whose completion fades it out again. An active LoadingScreenHolder doubles as the
 * sign that a battle is already on its way. PlayAgain enters the same path from the results
 * screen.
 */
#include "arena/hub/result/arena_loading_manager.h"

#include <algorithm>
#include <utility>

#include "core/scene_flow/tavo_scene_manager.h"
#include "core/storage/storage_manager.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/arena_requests.h"

namespace tavo {
namespace {

constexpr float kOverlayFadeSeconds = 0.2f;
/// A request that is lost with the connection is never answered, so the wait for a reply must end by itself.
constexpr float kBattleRequestPatience = 5;

}  // namespace

void ArenaLoadingManager::OnFirstActive() {
    TavoSceneManager::Instance()->OnLoadFailed.Add(this, [](ArenaLoadingManager& overlay) {
        // LoadBattle takes the overlay down from the load's completion callback, so a failed load
        // needs this separate way out. The check avoids starting a fade when the overlay is not
        // up.
        if (overlay.LoadingScreenHolder->IsActiveSelf()) overlay.HideLoadingPanelFadeOut();
    });
}

// The result panels are filled together with the loading panels, so the portraits are already in
// place when the battle ends.
void ArenaLoadingManager::SetTeams(const Heroes& teamA, const Heroes& teamB) {
    ShowPortraits(teamA, TeamAProfileHolders);
    ShowPortraits(teamA, ResultTeamAProfileHolders);
    ShowPortraits(teamB, TeamBProfileHolders);
    ShowPortraits(teamB, ResultTeamBProfileHolders);
}

// Heroes and panels are paired by position up to the shorter list: three heroes and two panels
// fill two.
void ArenaLoadingManager::ShowPortraits(const Heroes& heroes, const Panels& panels) const {
    for (size_t i = 0; i < std::min(heroes.size(), panels.size()); ++i) {
        const KeshServer::CharacterClasses heroClass = heroes[i]->CharacterClass;
        const KeshServer::PublicDetails& owner = KeshServer::OrEmpty(heroes[i]->PublicDets);
        panels[i]->Find<ui::Text>("Name/NameText")->SetText(ui::Literal(owner.DisplayName));

        auto& classIcon = *panels[i]->Find<ui::Image>("ClassIcon");
        // A hero without a class gets a transparent icon, whatever sprite the image still holds.
        classIcon.SetAlpha(heroClass == KeshServer::CharacterClasses::None ? 0 : 1);
        const auto entry = std::ranges::find(ArenaClassIcons, heroClass, &ArenaClassIconHolder::CharClass);
        if (entry != ArenaClassIcons.end()) classIcon.SetSprite(entry->ArenaIcon);

        StorageManager::Instance()->GetAvatarImage(
            owner.SelectedAvatar, WeakBind(panels[i]->Find<ui::Image>("Profile/Image/ProfileImage"),
                                           [](ui::Image& image, const SpritePtr& avatar) { image.SetSprite(avatar); }));
    }
}

void ArenaLoadingManager::SetSelectedTeammates(KeshServer::CharacterClasses teammateOne,
                                               KeshServer::CharacterClasses teammateTwo) {
    SelectedTeammateOne = teammateOne;
    SelectedTeammateTwo = teammateTwo;
}

void ArenaLoadingManager::RequestBattle(std::function<void(const KeshServer::ArenaDataUpdate&)> onBattle) {
    // The pause is an empty delayed call used as a timer. While it runs, further requests are
    // ignored; a reply of whatever kind ends it early, so the next request need not wait the full
    // five seconds.
    if (requestPause_.IsPlaying()) return;
    requestPause_ = Tween::DelayedCall(kBattleRequestPatience, [] {});
    const auto onReply = [onBattle = std::move(onBattle)](ArenaLoadingManager& overlay,
                                                          const KeshServer::MessagePtr& reply) {
        overlay.requestPause_.Kill();
        const auto update = KeshServer::As<KeshServer::ArenaDataUpdate>(reply);
        // This is judged when the reply arrives, not when the request is sent. If one request goes
        // unanswered for five seconds and a second is sent, both may be answered late: once the
        // first has put up the overlay, the second is dropped.
        const bool busy =
            TavoSceneManager::Instance()->IsChangingScene() || overlay.LoadingScreenHolder->IsActiveSelf();
        if (update && update->BattleData && !busy) onBattle(*update);
    };
    NetworkManager::Instance()->Send(KeshServer::InitiateBattleRequest(SelectedTeammateOne, SelectedTeammateTwo),
                                     WeakBind(this, onReply));
}

void ArenaLoadingManager::PresentBattle(const KeshServer::ArenaDataUpdate& arenaData) {
    const KeshServer::ArenaBattleData& battle = KeshServer::OrEmpty(arenaData.BattleData);
    SetTeams(battle.TeamAlpha, battle.TeamBravo);
    // The hold starts when the fade-in is complete, so with TeamsShownSeconds at 3 the load begins
    // about 3.2 seconds after this call.
    ShowLoadingPanelFadeIn(WeakBind(this, [](ArenaLoadingManager& overlay) {
        Tween::DelayedCall(overlay.TeamsShownSeconds, WeakBind(overlay, &ArenaLoadingManager::LoadBattle));
    }));
}

void ArenaLoadingManager::LoadBattle() {
    const Callback load = WeakBind(this, [](ArenaLoadingManager& overlay) {
        TavoSceneManager::Instance()->LoadArenaDungeon(
            WeakBind(overlay, &ArenaLoadingManager::HideLoadingPanelFadeOut, Callback()));
    });
    TavoSceneManager& flow = *TavoSceneManager::Instance();
    // From the lobby the dungeon can be loaded directly. From another scene the old dungeon is
    // unloaded first, with the load as its callback, so the two steps do not overlap.
    if (flow.ActiveScene == TavoScenes::ArenaMain) {
        load();
    } else {
        flow.UnloadDungeon(load);
    }
}

// Earlier tweens of the group are killed first, as two fades would otherwise both write Alpha. A
// fade starts at `from`, not at the present value, so hiding a half-shown panel jumps to full
// before it fades.
Tween ArenaLoadingManager::Fade(ui::FadeGroup& group, float from, float to) {
    Tween::KillAllOf(&group);
    group.Alpha = from;
    const auto apply = [](ui::FadeGroup& faded, float alpha) { faded.Alpha = alpha; };
    return Tween::Value(from, to, kOverlayFadeSeconds, WeakBind(group, apply)).BindTo(group);
}

void ArenaLoadingManager::ShowLoadingPanelFadeIn(Callback callback) {
    LoadingScreenHolder->SetActive(true);
    Fade(*LoadingScreenCanvasGroup, 0, 1).OnComplete(std::move(callback));
}

// The screen stays active until the fade ends, so RequestBattle still drops replies during it. The
// callback runs after the screen is switched off.
void ArenaLoadingManager::HideLoadingPanelFadeOut(Callback callback) {
    const auto hide = [callback = std::move(callback)](SceneObject& screen) {
        screen.SetActive(false);
        if (callback) callback();
    };
    Fade(*LoadingScreenCanvasGroup, 1, 0).OnComplete(WeakBind(LoadingScreenHolder, hide));
}

void ArenaLoadingManager::PlayAgain() {
    RequestBattle(WeakBind(this, [](ArenaLoadingManager& overlay, const KeshServer::ArenaDataUpdate& arenaData) {
        // The player may have left the results while the request was under way.
        // HideResultsPanelFadeOut clears the flag, and the late reply is then ignored.
        if (overlay.showsOutcome_) overlay.GoToArenaFight(arenaData);
    }));
}

void ArenaLoadingManager::GoToArenaFight(const KeshServer::ArenaDataUpdate& arenaData) {
    HideResultsPanelFadeOut();
    PresentBattle(arenaData);
}

void ArenaLoadingManager::GoToArenaLobby() {
    HideResultsPanelFadeOut();
    TavoSceneManager::Instance()->LeaveArenaDungeonGoToLobby();
}

}  // namespace tavo
