#include "arena/battle/display/floating_damage_text_manager.h"

#include <string>

#include "arena/battle/display/screen_anchor.h"
#include "base/pools.h"
#include "engine/time/tween.h"
#include "engine/ui/layout/rectangle.h"

namespace tavo {
namespace {

constexpr float kRiseDp = 80;

}  // namespace

void FloatingTextBehaviour::Init(int value, Color color, Vector3 startPos) {
    TextMeshField->SetColor(color);
    TextMeshField->SetText(std::to_string(value));
    Object().SetPosition(startPos);

    const auto fade = WeakBind(TextMeshField, &ui::Text::SetAlpha);
    FloatingTween.Kill();
    FloatingTween = Tween::Sequence()
                        .Append(Tween::Value(color.A, 0.0f, AnimationTime, fade).SetEase(Ease::InQuad))
                        .Join(Tween::MoveLocal(Object(), Object().LocalPosition() + kRiseDp * kUp, AnimationTime))
                        .OnComplete(WeakBind(Object(), &SceneObject::SetActive, false))
                        .BindTo(this);
}

void FloatingDamageTextManager::OnFirstActive() {
    FloatingTextPool.resize(PoolSize);
    KeshServer::Utilities::FillPool(FloatingTextPool, FloatingTextPrefab, &Object(), true);
    for (const auto& number : FloatingTextPool) number->Object().SetLocalScale(Vector3(1));
}

void FloatingDamageTextManager::Show(int value, Color color) const {
    FloatingTextBehaviour* number = KeshServer::Utilities::GetFirstAvailable(FloatingTextPool);
    if (value <= 0 || !number) return;
    number->Object().SetActive(true);
    number->Init(value, color, ScreenPointOf(*TargetTransform, Correction));
}

}  // namespace tavo
