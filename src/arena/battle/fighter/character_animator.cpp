/*
 * Turns requests for an animation into cross-fades on the object's Animator and turns its clip
 * events into OnHitDelivered and OnBowFired. A request passes through SetAnimation, which picks a
 * concrete clip and drops needless repeats, to a routine that spans two frames. CurrentAnim links
 * the two: it holds the latest request, and a routine that finds another state there after its
 * wait gives up.
 */
#include "arena/battle/fighter/character_animator.h"

#include <array>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

constexpr float kCrossFadeSeconds = 0.1f;

// NameOf indexes this by enum value, so the order must match AvailableAnimations exactly.
// GenericAttack keeps its place at index 19 only to hold the later names in position.
constexpr std::array<std::string_view, 27> kStateNames{
    "IdleNoWeapon", "Idle",         "Run",          "Attack1",      "Attack2",      "Attack3",       "Attack4",
    "Attack5",      "Attack6",      "Injured",      "TakeDamage1",  "CastSpell1",   "CastSpell2",    "CastSpell3",
    "CastSpell4",   "CastSpell5",   "CastSpell6",   "CastSpell7",   "Death",        "GenericAttack", "Stunned",
    "WeaponSkill1", "WeaponSkill2", "WeaponSkill3", "WeaponSkill4", "WeaponSkill5", "WeaponSkill6"};

// The upper bound of Range is exclusive, hence the 1 added: Attack1 is 3 and Attack6 is 8, so the
// draw is from 3 up to but not including 9.
Animation RandomAttack() {
    return static_cast<Animation>(
        Random::Shared().Range(static_cast<int>(Animation::Attack1), static_cast<int>(Animation::Attack6) + 1));
}

}  // namespace

std::string_view CharacterAnimator::NameOf(AvailableAnimations animation) {
    return kStateNames.at(static_cast<size_t>(animation));
}

void CharacterAnimator::OnCreate() {
    ModelAnimator().Listen("Hit", this, &CharacterAnimator::Hit);
    ModelAnimator().Listen("Shoot", this, &CharacterAnimator::Shoot);
}

void CharacterAnimator::OnFrame() {
    if (Input::IsKeyHeld(Key::Space)) SetAnimation(Animation::Run, true, 1);
    if (Input::IsKeyHeld(Key{'c'})) SetAnimation(Animation::Attack1, false, 1);
}

void CharacterAnimator::SetAnimationController(int index) {
    ModelAnimator().SetAnimationSet(WeaponsAnimators.at(index));
}

void CharacterAnimator::SetAnimation(AvailableAnimations animation, bool continuous, float animatorSpeed) {
    // The draw comes before the comparison and the routine, so CurrentAnim receives a concrete
    // attack and no state is looked up under the generic name.
    if (animation == Animation::GenericAttack) animation = RandomAttack();
    if (!continuous || CurrentAnim != animation) StartRoutine(SwitchAnim(animation, continuous, animatorSpeed));
}

StepRoutine CharacterAnimator::SwitchAnim(AvailableAnimations targetAnimation, bool continuous, float animatorSpeed) {
    CurrentAnim = targetAnimation;
    // A frame on the way to Idle makes a one-shot state start over even when it is played twice in a row.
    ModelAnimator().CrossFade(NameOf(continuous ? targetAnimation : Animation::Idle), kCrossFadeSeconds);
    co_await NextFrame();
    // A state that was overtaken on its way in must not raise the events of its first frame.
    if (CurrentAnim != targetAnimation) co_return;
    ModelAnimator().CrossFade(NameOf(targetAnimation), kCrossFadeSeconds);
    // The speed changes only once the target state is entered, so a switch that was overtaken
    // leaves it alone.
    SetAnimatorSpeed(animatorSpeed);
}

void CharacterAnimator::SetAnimatorSpeed(float animationSpeed) {
    ModelAnimator().Speed = animationSpeed;
}

void CharacterAnimator::Hit(const AnimationEvent&) {
    OnHitDelivered(false);
}

void CharacterAnimator::Shoot(const AnimationEvent&) {
    OnBowFired();
}

Animator& CharacterAnimator::ModelAnimator() {
    // Looked up on first use, so a call made before OnCreate also finds the Animator.
    if (!modelAnimator_) modelAnimator_ = Object().Get<Animator>();
    return *modelAnimator_;
}

}  // namespace tavo
