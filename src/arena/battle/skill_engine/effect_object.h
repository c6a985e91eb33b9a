#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tavo {

/// A handle to a reusable visual effect. Every operation does nothing when there is no object, so a skill whose pool
/// has run dry acts without its visual. Delays are in real seconds and are never cancelled.
class EffectObject {
public:
    EffectObject() = default;
    explicit EffectObject(Ref<SceneObject> object) : object_(std::move(object)) {}

    SceneObject* Get() const { return object_.Get(); }

    const EffectObject& MoveTo(Vector3 position) const;
    const EffectObject& Turn(Quaternion rotation) const;
    /// Puts it at `point`, to move with that from now on.
    const EffectObject& AttachTo(SceneObject& point) const;
    const EffectObject& Detach() const;

    /// Shows it and plays its particles, anew if it was showing already.
    const EffectObject& Show() const;
    /// Ends the emission of its particles.
    const EffectObject& Stop() const;
    /// Detaches and hides it, which frees it for its pool.
    void Hide() const;
    void HideAfter(float seconds) const;
    /// Lets the last particles die down.
    void FadeOut(float seconds) const { Stop().HideAfter(seconds); }

private:
    Ref<SceneObject> object_;
};

/// Copies of one effect, made when the skill is built.
using EffectPool = std::vector<Ref<SceneObject>>;

/// The first copy that is not showing.
EffectObject FirstFree(const EffectPool& pool);

}  // namespace tavo
