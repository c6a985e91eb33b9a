/*
 * Moves the tweens forward: Advance adds the frame's time to a track's Elapsed and plays the track
 * to it. PlayTo turns that into a loop and a time within the loop, and PlayLoopTo applies the
 * value and hands the time on to the steps of a sequence. Killing only sets a flag; the track
 * leaves the list at the end of Advance.
 */
#include "engine/time/tween_runner.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/time/clock.h"

namespace tavo {

float TweenTrack::TotalDuration() const {
    return Delay + Duration * static_cast<float>(std::max(Loops, 1));
}

void TweenTrack::PlayTo(double time) {
    if (IsOver() || time < Delay) return;
    const bool endless = Loops == Tween::kForever && Duration > 0;
    const bool atEnd = !endless && time >= TotalDuration();
    // With a delay of 1, a duration of 2 and 3 loops, time 5.5 is 0.5 s into loop 2. At the end,
    // 7, the division would give loop 3, so the last index is used instead; that also avoids
    // dividing by a duration of 0.
    const int64_t loop = atEnd ? std::max(Loops, 1) - 1 : ToInt64((time - Delay) / Duration);

    if (loop > CurrentLoop) {
        // Finishes the loop being left, so that its steps reach their ends and complete before
        // they are rewound for the next one.
        PlayLoopTo(Duration);
        for (const Step& step : Steps) step.Track->Rewind();
        CurrentLoop = loop;
    }
    PlayLoopTo(atEnd ? Duration : static_cast<float>(time - Delay - static_cast<double>(loop) * Duration));

    if (!atEnd || IsOver()) return;
    // Set before the call, so a Complete() made from inside the callback returns at once.
    Finished = true;
    if (Completed) Completed();
}

void TweenTrack::PlayLoopTo(float time) {
    const bool atLoopEnd = time >= Duration;
    if (Apply && !IsOver()) {
        const float t = atLoopEnd ? 1.0f : time / Duration;
        const bool backwards = Looping == LoopType::Yoyo && CurrentLoop % 2 == 1;
        Apply(Evaluate(Easing, backwards ? 1 - t : t));
    }
    for (size_t i = 0; i < Steps.size() && !IsOver(); ++i) {
        TweenTrack& step = *Steps[i].Track;
        // A step that has not begun gets a negative time, which PlayTo ignores: start 2 at time
        // 1.5 gives -0.5.
        step.PlayTo(atLoopEnd ? step.TotalDuration() : time - Steps[i].Start);
    }
}

void TweenTrack::Rewind() {
    Finished = false;
    CurrentLoop = 0;
    for (const Step& step : Steps) step.Track->Rewind();
}

std::shared_ptr<TweenTrack> TweenRunner::Add() {
    auto track = std::make_shared<TweenTrack>();
    track->CreatedInFrame = Clock::Frame();
    return tracks_.emplace_back(std::move(track));
}

void TweenRunner::Advance() {
    // By index: a callback may make tweens.
    for (size_t i = 0, count = tracks_.size(); i < count; ++i) {
        // Refers to the track itself, not to the vector's slot, so it survives the vector growing
        // during a callback.
        TweenTrack& track = *tracks_[i];
        if (track.InSequence) continue;
        // This frame's time had passed before a tween made in it began.
        if (track.CreatedInFrame != Clock::Frame())
            track.Elapsed += track.RealTime ? Clock::RealDelta() : Clock::Delta();
        track.PlayTo(track.Elapsed);
    }
    std::erase_if(tracks_, [](const auto& track) { return track->InSequence || track->IsOver(); });
}

void TweenRunner::KillAllOf(const Referable* owner) {
    for (const auto& track : tracks_) {
        // Only marks the track, since a callback may call this while Advance is walking the list.
        // Steps that have already left the list are not reached.
        if (track->Owner && *track->Owner == owner) track->Killed = true;
    }
}

}  // namespace tavo
