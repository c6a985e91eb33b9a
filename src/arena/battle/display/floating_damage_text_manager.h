#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "engine/time/tween.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// A number that rises, fades and then hides its object.
class FloatingTextBehaviour final : public Component {
public:
    /// `startPos` is in screen pixels.
    void Init(int value, Color color, Vector3 startPos);

    Ref<ui::Text> TextMeshField;
    Tween FloatingTween;
    float AnimationTime = 2;
};

/// The pooled numbers over one fighter. Its object is a root canvas, so they do not move with the fighter.
class FloatingDamageTextManager final : public Component {
public:
    void ShowDamage(int value, bool magic) { Show(value, magic ? MagicDamageColor : PhysicalDamageColor); }
    void ShowReceivedDamage(int value, bool magic) {
        Show(value, magic ? ReceivingMagicDamageColor : ReceivingPhysicalDamageColor);
    }
    void ShowHealing(int value) { Show(value, HealingColor); }

    void OnFirstActive() override;

    Ref<SceneObject> TargetTransform;
    Vector3 Correction{0};  ///< In the world.
    Color MagicDamageColor;
    Color PhysicalDamageColor;
    Color HealingColor;
    Color ReceivingPhysicalDamageColor;
    Color ReceivingMagicDamageColor;
    ObjectTemplate FloatingTextPrefab;
    int PoolSize = 15;
    std::vector<Ref<FloatingTextBehaviour>> FloatingTextPool;

private:
    void Show(int value, Color color) const;
};

}  // namespace tavo
