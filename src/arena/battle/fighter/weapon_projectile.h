#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace tavo {

/// An arrow or a missile that follows its target wherever that goes, and reports its arrival once.
class WeaponProjectile final : public Component {
public:
    /// World units a second of every arrow and bolt.
    static constexpr float kUsualSpeed = 20;

    /// Starts a flight from where the shown projectile is now.
    void Init(SceneObject& target, float speed, std::function<void()> onHit, bool disableOnHit, bool attachToTarget);
    void Reset();
    bool IsInFlight() const { return Target && !HitTarget; }

    void OnEnable() override;
    void OnDisable() override { Reset(); }
    void OnFrame() override;

    Ref<SceneObject> Target;
    float Speed = 0;
    std::function<void()> OnHit;
    bool HitTarget = false;
    Ref<SceneObject> OriginalParent;
    bool DisableOnHit = true;    ///< Put itself away a second after its arrival.
    bool AttachToTarget = true;  ///< Stick in the target.

private:
    void Arrive();
    StepRoutine PutAway();
};

}  // namespace tavo
