/*
 * An endless routine waits, rewinds the director and plays it, while a second routine may first
 * freeze an early moment as a still.
 */
#include "town/cinematics/timeline_player.h"

namespace tavo {
namespace {

constexpr float kStillSeconds = 0.1f;

}  // namespace

void TimelinePlayer::OnCreate() {
    Director = Object().Get<TimelineDirector>();
    SetListedActive(false);
    StartRoutine(Replay());
}

void TimelinePlayer::OnFirstActive() {
    if (Director && TimeOnAwake != kNoStill) StartRoutine(ShowStill());
}

void TimelinePlayer::SetListedActive(bool active) {
    for (const Ref<SceneObject>& object : GOToDisable) {
        if (object) object->SetActive(active);
    }
}

StepRoutine TimelinePlayer::Replay() {
    while (true) {
        co_await WaitSeconds(DelayBetweenPlays);
        SetListedActive(true);
        // Without a director the listed objects still appear, once, and the routine ends.
        if (!Director) co_return;
        Director->SetTime(0);
        Director->Play();
    }
}

StepRoutine TimelinePlayer::ShowStill() {
    Director->Play();
    Director->SetTime(kStillSeconds);
    co_await NextFrame();
    // The director may have gone during the frame's wait.
    if (Director) Director->Pause();
}

}  // namespace tavo
