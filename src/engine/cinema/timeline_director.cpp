/*
 * Samples all tracks at one shared time, which SetTime keeps within the duration and OnFrame moves
 * on while playing.
 */
#include "engine/cinema/timeline_director.h"

#include "engine/time/clock.h"

namespace tavo {
namespace {

void ApplyTrack(const TimelineDirector::Track& track, float time) {
    if (!track.Target || track.Keys.empty()) return;
    // The first key after `time`. Of two keys at the same time the later in the list therefore
    // wins, which makes a jump.
    const auto next = std::ranges::upper_bound(track.Keys, time, {}, &TimelineDirector::Keyframe::Time);
    const auto& from = next == track.Keys.begin() ? *next : *std::prev(next);
    const auto& to = next == track.Keys.end() ? from : *next;
    const float t = InverseLerp(from.Time, to.Time, time);
    // Angles are blended as plain numbers: from 350 to 10 the object turns back through 180.
    track.Target->SetLocal(Lerp(from.Position, to.Position, t), FromEuler(Lerp(from.EulerAngles, to.EulerAngles, t)),
                           Lerp(from.Scale, to.Scale, t));
}

}  // namespace

float TimelineDirector::Duration() const {
    float duration = 0;
    for (const Track& track : Tracks) {
        if (!track.Keys.empty()) duration = std::max(duration, track.Keys.back().Time);
    }
    return duration;
}

void TimelineDirector::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, Duration());
    for (const Track& track : Tracks) ApplyTrack(track, time_);
}

void TimelineDirector::OnFrame() {
    if (!playing_) return;
    SetTime(time_ + Clock::Delta());
    // The clamp in SetTime makes both equal at the end. Play() from there stops after one frame
    // unless SetTime goes back first.
    playing_ = time_ < Duration();
}

}  // namespace tavo
