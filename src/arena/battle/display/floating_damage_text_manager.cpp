/*
 * Shows damage and healing as numbers that start where the main camera sees the fighter, rise,
 * fade and switch themselves off. Show takes a number from the pool, finds its start on the screen
 * and has AsideFrom shift it clear of the numbers under other canvases. Init then starts the
 * tween, which deactivates the object at its end.
 */
#include "arena/battle/display/floating_damage_text_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arena/battle/display/screen_anchor.h"
#include "base/pools.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/layout/rectangle.h"

namespace tavo {
namespace {

constexpr float kRiseDp = 80;
constexpr float kNudgeDp = 6;
constexpr int kNudges = 12;

/// Where `number` shows its text, in screen pixels.
Rect InkOf(const ui::Text& number) {
    return number.Area().LocalToScreen(number.TextRect());
}

/// How far aside the new `number` of `owner` is to start from `start`: as little as lets its whole rise stay clear of
/// the numbers that other fighters show, so that those of fighters standing together do not print over each other.
Vector3 AsideFrom(FloatingTextBehaviour& number, const FloatingDamageTextManager& owner, Vector3 start) {
    const SceneObject& canvas = owner.Object();
    const float pixels = canvas.LocalScale().x;
    // The text is measured where the object stands now and then moved to the start, so Show must
    // set the text before it calls AsideFrom.
    const Rect ink = InkOf(*number.TextMeshField).Moved(Vector2(start - number.Object().Position()));
    const float rise = kRiseDp * pixels;
    std::vector<Rect> others;
    for (const FloatingTextBehaviour* other : FindComponents<FloatingTextBehaviour>()) {
        // Numbers under the same canvas do not count as obstacles.
        if (other->Object().Parent() == &canvas) continue;
        const Rect shown = InkOf(*other->TextMeshField);
        // Its rise and this one's could cross.
        if (shown.Max.y + rise >= ink.Min.y && shown.Min.y <= ink.Max.y + rise) others.push_back(shown);
    }
    const auto clear = [&others, &ink](float shift) {
        return std::ranges::none_of(others, [&](const Rect& other) {
            return ink.Min.x + shift < other.Max.x && other.Min.x < ink.Max.x + shift;
        });
    };
    // Tries no shift, then 6 to the right, 6 to the left, 12 to the right and so on up to 72, in
    // canvas units.
    for (int step = 0; step <= kNudges; ++step) {
        for (const float side : {1.0f, -1.0f}) {
            const float shift = side * static_cast<float>(step) * kNudgeDp * pixels;
            if (clear(shift)) return {shift, 0, 0};
        }
    }
    // No shift within the limit is clear, so the number starts unshifted and may overlap.
    return Vector3(0);
}

}  // namespace

void FloatingTextBehaviour::Init(int value, Color color, Vector3 startPos) {
    TextMeshField->SetColor(color);
    TextMeshField->SetText(std::to_string(value));
    Object().SetPosition(startPos);

    const auto fade = WeakBind(TextMeshField, &ui::Text::SetAlpha);
    // A tween left from an earlier use would go on fading this number and hide it at its end.
    FloatingTween.Kill();
    // LocalPosition is read after SetPosition, so the rise begins at the new start.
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
    // Zero and negative values show nothing, and a hit that finds no free number is dropped.
    if (value <= 0 || !number) return;
    number->Object().SetActive(true);
    const Vector3 start = ScreenPointOf(*TargetTransform, Correction);
    number->TextMeshField->SetText(std::to_string(value));
    number->Init(value, color, start + AsideFrom(*number, *this, start));
}

}  // namespace tavo
