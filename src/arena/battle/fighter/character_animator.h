#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event.h"

namespace tavo {

/// Switches a hero model between named states and passes on the events of its attack clips. It needs an Animator on
/// the same object.
class CharacterAnimator final : public Component {
public:
    /// Every animation set has a state of each of these names, except GenericAttack: any of Attack1 to Attack6.
    // clang-format off
    enum class AvailableAnimations {
        IdleNoWeapon, Idle, Run,
        Attack1, Attack2, Attack3, Attack4, Attack5, Attack6,
        Injured, TakeDamage1,
        CastSpell1, CastSpell2, CastSpell3, CastSpell4, CastSpell5, CastSpell6, CastSpell7,
        Death, GenericAttack, Stunned,
        WeaponSkill1, WeaponSkill2, WeaponSkill3, WeaponSkill4, WeaponSkill5, WeaponSkill6,
    };
    // clang-format on

    static std::string_view NameOf(AvailableAnimations animation);

    /// `index` is a WeaponFamily.
    void SetAnimationController(int index);
    /// A continuous state that is already current is left alone; any other switch plays its clip from the start.
    void SetAnimation(AvailableAnimations animation, bool continuous, float animatorSpeed);
    void SetAnimatorSpeed(float animationSpeed);

    void Hit(const AnimationEvent& animationEvent);
    void Shoot(const AnimationEvent& animationEvent);
    void CheckAttacks() {}

    void OnCreate() override;
    /// The development keys: space runs and c attacks.
    void OnFrame() override;

    std::vector<std::shared_ptr<const AnimationSet>> WeaponsAnimators;
    Event<bool> OnHitDelivered;
    Event<> OnBowFired;
    AvailableAnimations CurrentAnim = AvailableAnimations::IdleNoWeapon;

private:
    StepRoutine SwitchAnim(AvailableAnimations targetAnimation, bool continuous, float animatorSpeed);
    Animator& ModelAnimator();

    Ref<Animator> modelAnimator_;
};

using Animation = CharacterAnimator::AvailableAnimations;

}  // namespace tavo
