/*
 * Plays states as a stack of layers with the newest on top. A switch pushes a layer; Advance moves
 * the layers on in time, drops the hidden ones, poses the skeleton and then fires the events of
 * the top one. As listeners may switch states or sets in the middle of this, switches_ counts the
 * changes for FireEvents to notice. Enabled animators are registered with System, which advances
 * them in the animation phase.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/component_list.h"
#include "engine/scene/engine.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

/// Bounds the work when switches come faster than their fades end.
constexpr size_t kMaxLayers = 6;

}  // namespace

struct Animator::System {
    System() {
        Engine::Current().On(FramePhase::Animation).Add([this] {
            Animators.ForEach([delta = Clock::Delta()](Animator& animator) { animator.Advance(delta); });
        });
    }

    ComponentList<Animator> Animators;
};

void Animator::SetAnimationSet(std::shared_ptr<const AnimationSet> set) {
    skeleton_.ReturnToRest();
    skeleton_ = {};
    pose_.clear();
    // Layers point at states inside the old set, so they go before it is released. The emptied
    // pose_ makes PoseBones build a new skeleton.
    layers_.clear();
    ++switches_;
    set_ = std::move(set);
    if (set_ && !set_->Start.empty()) Play(set_->Start);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    // Asking again for the current state does not restart it, whereas Play does.
    if (state == State()) return;
    if (const AnimationState* target = FindState(state)) Enter(*target, layers_.empty() ? 0 : seconds);
}

void Animator::Play(std::string_view state, float time) {
    const AnimationState* target = FindState(state);
    if (!target) return;
    Enter(*target, 0);
    const std::vector<AnimationEvent>& events = target->Clip.Events;
    layers_.back().Time = time;
    // Events before `time` are skipped and one exactly at it still fires: with events at 0.2, 0.5
    // and 0.9, starting at 0.5 gives index 1.
    layers_.back().NextEvent = std::ranges::lower_bound(events, time, {}, &AnimationEvent::Time) - events.begin();
}

std::string_view Animator::State() const {
    return layers_.empty() ? std::string_view() : layers_.back().State->Name;
}

void Animator::OnEnable() {
    EngineState<System>().Animators.Add(*this);
}

void Animator::OnDisable() {
    EngineState<System>().Animators.Remove(*this);
}

const AnimationState* Animator::FindState(std::string_view name) const {
    const AnimationState* state = set_ ? set_->Find(name) : nullptr;
    if (set_ && !state) Log::Warning("The animation set has no state '{}'", name);
    return state;
}

void Animator::Enter(const AnimationState& state, float fadeSeconds) {
    // Drops the second layer, not the bottom one. The bottom is drawn at full weight, so without
    // it the layer above would jump to full strength.
    if (layers_.size() == kMaxLayers) layers_.erase(layers_.begin() + 1);
    layers_.push_back({.State = &state, .FadeSeconds = fadeSeconds});
    ++switches_;
}

void Animator::Advance(float seconds) {
    if (layers_.empty()) return;
    const float step = Speed > 0 && std::isfinite(Speed) ? seconds * Speed : 0;
    for (Layer& layer : layers_) {
        layer.Time += step * layer.State->Speed;
        // Fades follow the animator's Speed but not that of the state.
        layer.Faded += step;
    }
    // Searches from the top for a layer that has faded in fully and removes those beneath it,
    // which it hides. It becomes the new bottom.
    for (size_t covered = layers_.size() - 1; covered > 0; --covered) {
        if (layers_[covered].Weight() < 1) continue;
        layers_.erase(layers_.begin(), layers_.begin() + static_cast<ptrdiff_t>(covered));
        break;
    }
    // Before the events, so that a shot leaves from where the hand is in this frame.
    PoseBones();
    FireEvents();
}

void Animator::FireEvents() {
    // A listener may replace the set.
    const std::shared_ptr<const AnimationSet> keptAlive = set_;
    const int switches = switches_;
    const AnimationState& state = *layers_.back().State;
    const AnimationClip& clip = state.Clip;
    while (switches == switches_ && IsRunning()) {
        Layer& layer = layers_.back();
        if (layer.NextEvent < clip.Events.size() && clip.Events[layer.NextEvent].Time <= layer.Time) {
            // The index moves on before the listener runs, because the layer may be gone when it
            // returns.
            OnEvent(clip.Events[layer.NextEvent++]);
        } else if (layer.Time >= clip.Length && clip.Loops) {
            // Reached when no event up to the clip's end is left. With a length of 1, a time of
            // 1.1 wraps to 0.1, and events up to there fire in the same call. Whole rounds skipped
            // by a long step do not repeat their events.
            layer.Time = std::fmod(layer.Time, clip.Length);
            layer.NextEvent = 0;
        } else {
            // The next state starts from 0 and its events wait for the next Advance. Without one
            // the layer stays, and Sample holds the last key.
            if (layer.Time >= clip.Length && !state.Next.empty()) Enter(*set_->Find(state.Next), state.FadeSeconds);
            return;
        }
    }
}

void Animator::PoseBones() {
    if (pose_.empty()) {
        skeleton_ = Skeleton(Object(), set_->Bones);
        sample_.resize(set_->Bones.size());
        pose_.resize(set_->Bones.size());
    }
    for (const Layer& layer : layers_) {
        layer.State->Clip.Sample(layer.Time, sample_);
        const bool isBottom = &layer == &layers_.front();
        for (size_t bone = 0; bone < pose_.size(); ++bone) {
            const BoneOffset offset = BoneOffset::From(sample_[bone]);
            // The bottom layer overwrites the last frame's pose. Each one above then pulls the
            // result towards its own, at weight 0.25 by a quarter of the way, so the order of the
            // layers matters.
            pose_[bone] = isBottom ? offset : pose_[bone].BlendedTo(offset, layer.Weight());
        }
    }
    skeleton_.Apply(pose_);
}

}  // namespace tavo
