/*
 * Presents the end of a battle: a title drops in, then the results panel fades in and its bars and
 * numbers grow to the fighters' totals. OnMatchEnded starts this as a routine, and
 * HideResultsPanelFadeOut stops it and clears showsOutcome_, which OnFrame and PlayAgain read. The
 * statistics belong to the battle, so the routine looks at battle_ again after its waits, and the
 * title and bar sequences are bound to it.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/hub/result/arena_loading_manager.h"
#include "base/money_counter.h"
#include "engine/core/log.h"
#include "engine/ui/draw/image.h"

namespace tavo {
namespace {

constexpr float kTitleDrop = 100;
constexpr float kTitleGrowSeconds = 0.5f;
constexpr float kTitleFadeSeconds = 0.3f;
constexpr float kTitleRestSeconds = 1.5f;
constexpr float kTitleRiseSeconds = 0.33f;
constexpr float kFullBarSeconds = 1.5f;

// Pairs a bar's object name with the recorder method that supplies its total. Both lookups are
// dereferenced, so a statistics panel needs a child of that name holding "FillBar" and "Value".
struct Statistic {
    std::string_view Bar;
    int (BattleStatsRecorder::*Total)(const std::string&) const;

    ui::Image& FillIn(const SceneObject& panel) const { return *panel.Find(Bar)->Find<ui::Image>("FillBar"); }
    ui::Text& ValueIn(const SceneObject& panel) const { return *panel.Find(Bar)->Find<ui::Text>("Value"); }
};

constexpr std::array<Statistic, 3> kStatistics{{{"DamageDone", &BattleStatsRecorder::GetDamageDone},
                                                {"DamageTaken", &BattleStatsRecorder::GetDamageReceived},
                                                {"HealingDone", &BattleStatsRecorder::GetHealingDone}}};

// All titles are switched off together, so ShowTitle can reveal one without knowing which was
// shown last.
void HideTitles(SceneObject& holder) {
    for (SceneObject* title : holder.Children()) title->SetActive(false);
    holder.SetActive(false);
}

}  // namespace

void ArenaLoadingManager::OnMatchEnded(bool victory, bool draw, const Team& teamA, const Team& teamB,
                                       const BattleStatsRecorder& battleStats) {
    battle_ = FindComponent<BattleManager>();
    showsOutcome_ = true;
    // A draw takes precedence over the victory flag. The word is also the name of the title object
    // that ShowOutcome looks up, so it cannot be reworded on its own.
    const char* outcome = draw ? "Draw" : victory ? "Victory" : "Defeat";
    Log::Info("The battle has ended: {}", outcome);
    // An earlier routine still waiting would otherwise go on to drive the same panels.
    outcome_.Stop();
    outcome_ = StartRoutine(ShowOutcome(outcome, teamA, teamB, &battleStats));
}

// Hiding clears showsOutcome_, so a lost battle starts the fade-out once and not on each frame.
void ArenaLoadingManager::OnFrame() {
    // The top bar can end the battle while its title is up.
    if (showsOutcome_ && !battle_) HideResultsPanelFadeOut();
}

// The title and teams are copied because the routine outlives the call that started it. The
// recorder is held by pointer and may be read only while its battle exists.
StepRoutine ArenaLoadingManager::ShowOutcome(std::string title, Team teamA, Team teamB,
                                             const BattleStatsRecorder* battleStats) {
    ShowTitle(*ResultsTitleHolder->Object().Find(title));
    co_await WaitSeconds(kTitleRestSeconds);

    ShowResultsInit();
    const Tween fade = Fade(*ResultScreenCanvasGroup, 0, 1);
    co_await WaitUntil([fade] { return !fade.IsPlaying(); });

    // Read only now, since heals still count after the end. The statistics go with their battle.
    if (!battle_) co_return;
    // Created before the two calls below, which insert into this one sequence at time 0, so both
    // teams' bars grow together.
    ArenaResultsTween = Tween::Sequence().BindTo(battle_);
    ShowResultsAnimated(teamA, TeamAStatsHolders, *battleStats);
    ShowResultsAnimated(teamB, TeamBStatsHolders, *battleStats);
}

void ArenaLoadingManager::ShowTitle(SceneObject& title) {
    HideTitles(ResultsTitleHolder->Object());
    ResultsTitleHolder->Object().SetActive(true);
    // The last HideResultsPanelFadeOut left this holder at 0, and the new title would stay
    // invisible under it.
    ResultsTitleHolder->Alpha = 1;
    title.SetActive(true);

    // A title rests at its anchor, so one that was cut off on its way starts from the same place the next time.
    const auto lower = WeakBind(ui::Rectangle::Of(title),
                                [](ui::Rectangle& area, float drop) { area.SetAnchoredPosition({0, -drop}); });
    const auto fade =
        WeakBind(title.Get<ui::FadeGroup>(), [](ui::FadeGroup& group, float alpha) { group.Alpha = alpha; });
    // The rise does not begin until 1.5 seconds in, so the title has to be lowered by hand now;
    // otherwise it would sit at its anchor and then jump down.
    lower(kTitleDrop);
    fade(0.0f);
    title.SetLocalScale(Vector3(0));
    // The title grows for 0.5 seconds while it fades in over 0.3, rests, and from 1.5 to 1.83
    // seconds rises 100 units to its anchor. ShowOutcome waits the same 1.5 seconds, so the panel
    // appears as the title moves up.
    ArenaResultsTitleTween = Tween::Sequence()
                                 .Insert(0, Tween::Scale(title, Vector3(1), kTitleGrowSeconds).SetEase(Ease::OutBounce))
                                 .Insert(0, Tween::Value(0.0f, 1.0f, kTitleFadeSeconds, fade))
                                 .Insert(kTitleRestSeconds, Tween::Value(kTitleDrop, 0.0f, kTitleRiseSeconds, lower))
                                 .BindTo(battle_);
}

// Clears what an earlier battle left in the bars before the panel is seen, and turns input back
// on, which hiding had turned off.
void ArenaLoadingManager::ShowResultsInit() const {
    for (const Panels* panels : {&TeamAStatsHolders, &TeamBStatsHolders}) {
        for (const Ref<SceneObject>& panel : *panels) {
            for (const Statistic& statistic : kStatistics) {
                statistic.FillIn(*panel).FillAmount = 0;
                statistic.ValueIn(*panel).SetText("");
            }
        }
    }
    ResultScreenCanvasGroup->Interactable = true;
    ResultScreenHolder->SetActive(true);
}

void ArenaLoadingManager::ShowResultsAnimated(const Team& team, const Panels& panels,
                                              const BattleStatsRecorder& battleStats) const {
    // The lower bound of 1 avoids a division by zero when nothing was recorded.
    const auto largest = static_cast<float>(std::max(battleStats.GetMaxValue(), 1));
    const auto fill = [](ui::Image& bar, float amount) { bar.FillAmount = amount; };
    for (size_t i = 0; i < std::min(team.size(), panels.size()); ++i) {
        // An empty place in the team leaves its panel blank and does not shift the fighters after
        // it.
        if (!team[i]) continue;
        for (const Statistic& statistic : kStatistics) {
            const int total = (battleStats.*statistic.Total)(team[i]->PublicId());
            const float share = std::max(static_cast<float>(total) / largest, 0.0f);
            // The time grows with the share, so the bars move at one speed. With a largest value
            // of 400, a total of 200 fills half the bar in 0.75 seconds, and 400 fills it in 1.5.
            const float seconds = share * kFullBarSeconds;
            const Tween bar = Tween::Value(0.0f, share, seconds, WeakBind(statistic.FillIn(*panels[i]), fill));
            const Tween count = KeshServer::Utilities::DoMoneyFormat(statistic.ValueIn(*panels[i]), total, seconds, 0);
            ArenaResultsTween.Insert(0, bar.SetEase(Ease::Linear)).Insert(0, count.SetEase(Ease::Linear));
        }
    }
}

// The routine is stopped before the fade, so it cannot bring the panel back, and input goes off at
// once, so the buttons do not react while fading. The objects are switched off and the callback
// runs when the panel's fade is complete.
void ArenaLoadingManager::HideResultsPanelFadeOut(Callback callback) {
    showsOutcome_ = false;
    outcome_.Stop();
    ResultScreenCanvasGroup->Interactable = false;
    const auto hide = [callback = std::move(callback)](ArenaLoadingManager& overlay) {
        overlay.ResultScreenHolder->SetActive(false);
        HideTitles(overlay.ResultsTitleHolder->Object());
        if (callback) callback();
    };
    Fade(*ResultsTitleHolder, 1, 0);
    Fade(*ResultScreenCanvasGroup, 1, 0).OnComplete(WeakBind(this, hide));
}

}  // namespace tavo
