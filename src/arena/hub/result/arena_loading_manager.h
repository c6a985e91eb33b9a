#pragma once

#include <functional>
#include <vector>

#include "arena/battle/flow/battle_manager.h"
#include "base/instanced_manager.h"
#include "engine/render/sprite.h"
#include "engine/time/tween.h"
#include "engine/ui/fade_group.h"
#include "protocol/messages/arena_data_update.h"

namespace tavo {

struct ArenaClassIconHolder {
    KeshServer::CharacterClasses CharClass;
    SpritePtr ArenaIcon;
};

/// The overlay between the lobby and a battle: both teams while the battle loads, then its outcome and statistics.
class ArenaLoadingManager final : public InstancedManager<ArenaLoadingManager>, public BattleResultListener {
public:
    using Callback = std::function<void()>;
    using Heroes = KeshServer::List<KeshServer::ArenaCharacter>;
    using Panels = std::vector<Ref<SceneObject>>;

    void SetTeams(const Heroes& teamA, const Heroes& teamB);
    void SetSelectedTeammates(KeshServer::CharacterClasses teammateOne, KeshServer::CharacterClasses teammateTwo);

    /// Asks for a battle with the selected teammates, unless it has only just done so. `onBattle` is called if one
    /// comes and the player is not on the way elsewhere by then.
    void RequestBattle(std::function<void(const KeshServer::ArenaDataUpdate&)> onBattle);
    /// Shows both teams, and loads their battle behind them in place of the lobby or the battle before.
    void PresentBattle(const KeshServer::ArenaDataUpdate& arenaData);

    void ShowLoadingPanelFadeIn(Callback callback = {});
    void HideLoadingPanelFadeOut(Callback callback = {});
    void HideResultsPanelFadeOut(Callback callback = {});

    void OnMatchEnded(bool victory, bool draw, const Team& teamA, const Team& teamB,
                      const BattleStatsRecorder& battleStats) override;
    void PlayAgain();
    void GoToArenaFight(const KeshServer::ArenaDataUpdate& arenaData);
    void GoToArenaLobby();

    void OnFirstActive() override;
    void OnFrame() override;

    std::vector<ArenaClassIconHolder> ArenaClassIcons;
    Ref<SceneObject> LoadingScreenHolder;
    Ref<ui::FadeGroup> LoadingScreenCanvasGroup;
    Panels TeamAProfileHolders;
    Panels TeamBProfileHolders;
    Ref<SceneObject> ResultScreenHolder;
    Ref<ui::FadeGroup> ResultScreenCanvasGroup;
    Panels ResultTeamAProfileHolders;
    Panels ResultTeamBProfileHolders;
    Panels TeamAStatsHolders;
    Panels TeamBStatsHolders;
    Ref<ui::FadeGroup> ResultsTitleHolder;  ///< Holds "Victory", "Defeat" and "Draw", each with a fade group.
    float TeamsShownSeconds = 0;            ///< A battle loads faster than the line-up can be read.

    Tween ArenaResultsTitleTween;
    Tween ArenaResultsTween;
    KeshServer::CharacterClasses SelectedTeammateOne = KeshServer::CharacterClasses::None;
    KeshServer::CharacterClasses SelectedTeammateTwo = KeshServer::CharacterClasses::None;

private:
    // arena_loading_manager.cpp
    void ShowPortraits(const Heroes& heroes, const Panels& panels) const;
    void LoadBattle();
    static Tween Fade(ui::FadeGroup& group, float from, float to);

    // battle_results.cpp
    StepRoutine ShowOutcome(std::string title, Team teamA, Team teamB, const BattleStatsRecorder* battleStats);
    void ShowTitle(SceneObject& title);
    void ShowResultsInit() const;
    void ShowResultsAnimated(const Team& team, const Panels& panels, const BattleStatsRecorder& battleStats) const;

    Tween requestPause_;
    RoutineHandle outcome_;
    Ref<BattleManager> battle_;  ///< The one whose outcome is shown.
    bool showsOutcome_ = false;
};

}  // namespace tavo
