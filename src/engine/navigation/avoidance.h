#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tavo {

class NavigationSurface;
class SceneObject;

/// An agent or an obstacle as it stood at the start of the frame.
struct CrowdBody {
    Vector3 Position{0};
    float Radius = 0;
    const SceneObject* Object = nullptr;
    const NavigationSurface* Surface = nullptr;  ///< None is in the way on every surface.
};

/// Everything that walkers steer around in one frame.
class Crowd {
public:
    void Clear();
    void Add(const CrowdBody& body);
    /// Call after the last Add.
    void Sort();

    /// The others within `reach` of `body`'s rim. Valid until the next call.
    std::span<const CrowdBody> Near(const CrowdBody& body, float reach);

private:
    std::vector<CrowdBody> bodies_;
    std::vector<CrowdBody> near_;
    float largestRadius_ = 0;
};

/// One walker's way of getting past others.
class Avoidance {
public:
    /// The flat heading nearest to `wanted` that is free for `reach`, bent away from whoever already overlaps. Those
    /// who stand on `goal` are walked up to.
    Vector3 Steer(const CrowdBody& self, Vector3 wanted, float reach, Vector3 goal, Crowd& crowd);

    /// A walker that has been held up for a while squeezes through for a moment, so that no jam lasts.
    void NoteProgress(bool heldUp, float seconds);

private:
    float side_ = 0;  ///< 1 right, -1 left; kept until the way is free, lest it dither between two bodies.
    float heldUpSeconds_ = 0;
    float squeezeSeconds_ = 0;
};

}  // namespace tavo
