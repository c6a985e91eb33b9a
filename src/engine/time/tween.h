#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/ease.h"

namespace tavo {

class SceneObject;
struct TweenTrack;

enum class LoopType { Restart, Yoyo };

/// A value that changes over time, or a sequence of such. It plays from its creation, on game time and with
/// Ease::OutQuad unless told otherwise. This is a handle: the tween goes on without it, and it is harmless afterwards.
///
///     Tween::Value(0.0f, 1.0f, 0.2f, WeakBind(group, &FadeGroup::SetAlpha)).SetEase(Ease::Linear).BindTo(this);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Calls `apply` with the eased progress from 0 to 1.
    static Tween Progress(float seconds, std::function<void(float)> apply);

    /// For float, vectors and Color.
    template <class T, class Apply>
    static Tween Value(T from, T to, float seconds, Apply apply) {
        return Progress(seconds, [=](float t) { apply(t == 1 ? to : from + (to - from) * t); });
    }

    /// Changes a property of `target` from whatever it is when the tween begins, and ends with the target.
    ///
    ///     Tween::To(group, &FadeGroup::Alpha, &FadeGroup::SetAlpha, 1.0f, 0.2f);
    template <class Target, class Getter, class Setter, class T>
    static Tween To(Target&& target, Getter get, Setter set, T to, float seconds) {
        const Ref ref(target);
        auto apply = [ref, get, set, to, from = T(), begun = false](float t) mutable {
            if (!ref) return;
            if (!std::exchange(begun, true)) from = std::invoke(get, *ref);
            std::invoke(set, *ref, t == 1 ? to : from + (to - from) * t);
        };
        return Progress(seconds, std::move(apply)).BindTo(ref);
    }

    static Tween Move(SceneObject& object, Vector3 worldPosition, float seconds);
    static Tween MoveLocal(SceneObject& object, Vector3 localPosition, float seconds);
    static Tween Scale(SceneObject& object, Vector3 localScale, float seconds);

    /// Calls `action` after `seconds` of real time.
    static Tween DelayedCall(float seconds, std::function<void()> action);

    /// An empty sequence. The tweens put into it play on its time; bind the sequence, not them.
    static Tween Sequence();
    /// Plays `tween` after everything so far.
    Tween Append(const Tween& tween) const;
    /// Plays `tween` together with the last one appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> action) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or kForever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween UseRealTime(bool real = true) const;
    /// Kills the tween when `owner` is destroyed.
    Tween BindTo(Ref<const Referable> owner) const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsPlaying() const;
    /// Ends it where it is, without the completion call.
    void Kill() const;
    /// Jumps to the end and makes the completion call.
    void Complete() const;
    /// Kills every tween bound to `owner`.
    static void KillAllOf(const Referable* owner);

private:
    explicit Tween(std::weak_ptr<TweenTrack> track) : track_(std::move(track)) {}

    Tween Change(const std::function<void(TweenTrack&)>& change) const;

    std::weak_ptr<TweenTrack> track_;
};

}  // namespace tavo
