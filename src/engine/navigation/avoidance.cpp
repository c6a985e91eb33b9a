/*
 * Steers walkers around one another within a frame. A Crowd is filled by Clear, Add and Sort, in
 * that order, and then answers Near, whose binary search relies on the sorted x. Avoidance keeps a
 * walker's state between frames: Steer picks a heading from the neighbours, and NoteProgress feeds
 * back whether the walker got anywhere, which can suspend steering for a moment.
 */
#include "engine/navigation/avoidance.h"

#include <algorithm>
#include <cmath>

namespace tavo {
namespace {

/// Bodies further apart than this in height do not meet.
constexpr float kBodyHeight = 2;
constexpr float kTurnStepDegrees = 15;
constexpr int kTurnSteps = 7;
constexpr float kPatienceSeconds = 0.5f;
constexpr float kSqueezeSeconds = 1;

Vector3 FlatOffset(Vector3 from, Vector3 to) {
    return {to.x - from.x, 0, to.z - from.z};
}

}  // namespace

void Crowd::Clear() {
    bodies_.clear();
    largestRadius_ = 0;
}

void Crowd::Add(const CrowdBody& body) {
    // A NaN would break the ordering that Sort and the binary search need.
    if (std::isnan(body.Position.x)) return;
    bodies_.push_back(body);
    largestRadius_ = std::max(largestRadius_, body.Radius);
}

void Crowd::Sort() {
    std::ranges::sort(bodies_, {}, [](const CrowdBody& body) { return body.Position.x; });
}

std::span<const CrowdBody> Crowd::Near(const CrowdBody& body, float reach) {
    near_.clear();
    // The others' radii are unknown before the visit, so the largest stands in: radius 0.5, reach
    // 2 and largest 1 search 3.5 to either side.
    const float range = body.Radius + reach + largestRadius_;
    const auto xOf = [](const CrowdBody& other) { return other.Position.x; };
    for (auto other = std::ranges::lower_bound(bodies_, body.Position.x - range, {}, xOf);
         other != bodies_.end() && other->Position.x <= body.Position.x + range; ++other) {
        if (other->Object == body.Object || (other->Surface && other->Surface != body.Surface)) continue;
        const Vector3 apart = glm::abs(other->Position - body.Position);
        if (apart.z <= range && apart.y < kBodyHeight) near_.push_back(*other);
    }
    return near_;
}

Vector3 Avoidance::Steer(const CrowdBody& self, Vector3 wanted, float reach, Vector3 goal, Crowd& crowd) {
    if (squeezeSeconds_ > 0) return wanted;
    const std::span<const CrowdBody> others = crowd.Near(self, reach);
    const auto isFree = [&](Vector3 heading) {
        return std::ranges::none_of(others, [&](const CrowdBody& other) {
            const float clearance = self.Radius + other.Radius;
            const Vector3 offset = FlatOffset(self.Position, other.Position);
            const float ahead = glm::dot(offset, heading);
            // Measures from the nearest point of the stretch ahead. Bodies behind do not block,
            // nor do those that cover the goal, which could otherwise not be approached.
            return ahead > 0 && glm::length(offset - heading * std::min(ahead, reach)) < clearance &&
                   glm::length(FlatOffset(other.Position, goal)) >= clearance;
        });
    };

    Vector3 heading = wanted;
    bool found = isFree(wanted);
    if (found) side_ = 0;
    for (int step = 1; step <= kTurnSteps && !found; ++step) {
        for (const float side : {1.0f, -1.0f}) {
            // Tries 15 degrees to one side, then the other, then 30, up to 105. A side chosen
            // earlier rules out the other. If nothing is free, `wanted` stands.
            if (found || side == -side_) continue;
            const float angle = glm::radians(side * kTurnStepDegrees * static_cast<float>(step));
            const Vector3 turned = glm::angleAxis(angle, kUp) * wanted;
            found = isFree(turned);
            if (!found) continue;
            heading = turned;
            side_ = side;
        }
    }

    for (const CrowdBody& other : others) {
        const Vector3 away = FlatOffset(other.Position, self.Position);
        // The deeper the overlap, the harder the push: with radii adding up to 1 and centres 0.3
        // apart, the weight is 0.7.
        heading += Normalized(away) * (1 - InverseLerp(0, self.Radius + other.Radius, glm::length(away)));
    }
    return heading / std::max(glm::length(heading), 1.0f);
}

void Avoidance::NoteProgress(bool heldUp, float seconds) {
    squeezeSeconds_ = std::max(squeezeSeconds_ - seconds, 0.0f);
    heldUpSeconds_ = heldUp ? heldUpSeconds_ + seconds : 0;
    if (heldUpSeconds_ <= kPatienceSeconds) return;
    *this = {};
    // Set after the reset, which would wipe it.
    squeezeSeconds_ = kSqueezeSeconds;
}

}  // namespace tavo
