/*
 * Creates tweens and changes their settings through a weak pointer to a TweenTrack. The factories
 * all end in Progress, which adds a track to the engine's TweenRunner; the setters go through
 * Change, which does nothing once the track is gone, and return the same handle so that calls
 * chain. A sequence is a track without an Apply whose Steps hold the tweens put into it. Its
 * length is taken from a step at the moment of insertion, so a step's delay and loops must be set
 * before that.
 */
#include "engine/time/tween.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween_runner.h"

namespace tavo {

Tween Tween::Progress(float seconds, std::function<void(float)> apply) {
    const std::shared_ptr<TweenTrack> track = EngineState<TweenRunner>().Add();
    // Negative and NaN lengths become 0. Such a track completes the first time it is played at or
    // past its delay, even with kForever.
    track->Duration = seconds > 0 ? seconds : 0;
    track->Apply = std::move(apply);
    return Tween(track);
}

Tween Tween::Move(SceneObject& object, Vector3 worldPosition, float seconds) {
    return To(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vector3 localPosition, float seconds) {
    return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween Tween::Scale(SceneObject& object, Vector3 localScale, float seconds) {
    return To(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, seconds);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> action) {
    return Progress(seconds, {}).UseRealTime().OnComplete(std::move(action));
}

Tween Tween::Sequence() {
    return Progress(0, {});
}

Tween Tween::Append(const Tween& tween) const {
    // With A of 2 s and then B of 1 s appended, LastAppendStart is 2 and Duration 3, so a tween
    // joined next starts at 2, beside B.
    return Change([](TweenTrack& track) { track.LastAppendStart = track.Duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return Change([&](TweenTrack& track) { Insert(track.LastAppendStart, tween); });
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    return Change([&](TweenTrack& track) {
        std::shared_ptr<TweenTrack> step = tween.track_.lock();
        if (!step) return;
        // Makes the runner skip the track and drop its own pointer in the next Advance; from then
        // on Steps keeps it alive.
        step->InSequence = true;
        // A step that ends within the present length leaves it alone: 1 s inserted at 1 into a
        // sequence of 3 s keeps it at 3. An endless step counts as one loop.
        track.Duration = std::max(track.Duration, atSeconds + step->TotalDuration());
        track.Steps.push_back({atSeconds, std::move(step)});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Progress(seconds, {}));
}

Tween Tween::AppendCallback(std::function<void()> action) const {
    // The empty track of length 0 takes no time in the sequence; only its completion call matters.
    return Append(Progress(0, {}).OnComplete(std::move(action)));
}

Tween Tween::SetEase(Ease ease) const {
    return Change([ease](TweenTrack& track) { track.Easing = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Change([seconds](TweenTrack& track) { track.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Change([count, type](TweenTrack& track) {
        track.Loops = count;
        track.Looping = type;
    });
}

Tween Tween::UseRealTime(bool real) const {
    return Change([real](TweenTrack& track) { track.RealTime = real; });
}

Tween Tween::BindTo(Ref<const Referable> owner) const {
    return Change([&](TweenTrack& track) { track.Owner = std::move(owner); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Change([&](TweenTrack& track) { track.Completed = std::move(action); });
}

bool Tween::IsPlaying() const {
    const std::shared_ptr<TweenTrack> track = track_.lock();
    return track && !track->IsOver();
}

void Tween::Kill() const {
    Change([](TweenTrack& track) { track.Killed = true; });
}

void Tween::Complete() const {
    Change([](TweenTrack& track) {
        // An endless tween has no end to jump to, so kForever (-1) becomes 1. With a delay of 0.5
        // and a duration of 2 it is then played to 2.5.
        track.Loops = std::max(track.Loops, 1);
        track.PlayTo(track.TotalDuration());
    });
}

void Tween::KillAllOf(const Referable* owner) {
    EngineState<TweenRunner>().KillAllOf(owner);
}

Tween Tween::Change(const std::function<void(TweenTrack&)>& change) const {
    if (const std::shared_ptr<TweenTrack> track = track_.lock()) change(*track);
    return *this;
}

}  // namespace tavo
