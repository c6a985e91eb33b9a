#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/animation/skeleton.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tavo {

/// Plays the states of an animation set on the bones below its object, in game time. The target state's events fire
/// from its first frame; a state that is being left fires none.
class Animator final : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimationSet> set = {}) { SetAnimationSet(std::move(set)); }

    /// Begins again with the set's start state.
    void SetAnimationSet(std::shared_ptr<const AnimationSet> set);

    /// Makes `state` the target, from its beginning, unless it is the target already. An unknown one is logged.
    void CrossFade(std::string_view state, float seconds);
    /// Cuts to `state` at `time` seconds into its clip, even when it is the target.
    void Play(std::string_view state, float time = 0);

    /// The name of the target state; empty when there is none.
    std::string_view State() const;

    /// Calls `owner`'s `action` at each event of that name, for as long as the owner lives.
    ///
    ///     animator.Listen("Hit", this, &CharacterAnimator::Hit);
    template <class Owner, class Action>
    void Listen(std::string name, Owner* owner, Action action) {
        OnEvent.Add(owner, [name = std::move(name), action](Owner& target, const AnimationEvent& event) {
            if (event.Name == name) std::invoke(action, target, event);
        });
    }

    void OnEnable() override;
    void OnDisable() override;

    float Speed = 1;  ///< Scales clips and cross-fades alike; 0 freezes the model.
    Event<const AnimationEvent&> OnEvent;

private:
    struct System;

    /// A playing state. Each layer fades in over those before it, and the last is the target.
    struct Layer {
        const AnimationState* State = nullptr;
        float Time = 0;
        size_t NextEvent = 0;
        float FadeSeconds = 0;
        float Faded = 0;

        float Weight() const { return Faded < FadeSeconds ? Faded / FadeSeconds : 1; }
    };

    const AnimationState* FindState(std::string_view name) const;
    void Enter(const AnimationState& state, float fadeSeconds);
    void Advance(float seconds);
    void FireEvents();
    void PoseBones();

    std::shared_ptr<const AnimationSet> set_;
    std::vector<Layer> layers_;
    int switches_ = 0;  ///< Tells when a listener has changed the target.
    Skeleton skeleton_;
    std::vector<BonePose> sample_;
    std::vector<BoneOffset> pose_;  ///< Empty until the skeleton has been looked up.
};

}  // namespace tavo
