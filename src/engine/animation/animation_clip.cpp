#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavo {
namespace {

/// What the keys before, at the start of, at the end of and after a span contribute to a pose within it.
struct KeyMix {
    std::array<const AnimationKey*, 4> Keys;
    std::array<float, 4> Weights;
};

/// A cubic whose slope at each key is that of the line between the key's neighbours.
KeyMix SplineMix(const AnimationClip& clip, size_t end, float t) {
    const std::vector<AnimationKey>& keys = clip.Keys;
    const AnimationKey& from = keys[end - 1];
    const AnimationKey& to = keys[end];
    const bool isFirst = end == 1;
    const bool isLast = end + 1 == keys.size();
    const AnimationKey& before = keys[isFirst ? keys.size() - 2 : end - 2];
    const AnimationKey& after = keys[isLast ? 1 : end + 1];

    const float span = to.Time - from.Time;
    const float leaving = span / (to.Time - before.Time + (isFirst ? clip.Length : 0));
    const float arriving = span / (after.Time - from.Time + (isLast ? clip.Length : 0));
    // A clip that does not loop starts and ends at rest.
    const float out = isFirst && !clip.Loops ? 0 : t * (1 - t) * (1 - t) * leaving;
    const float in = isLast && !clip.Loops ? 0 : t * t * (t - 1) * arriving;
    const float blend = t * t * (3 - 2 * t);
    return {{&before, &from, &to, &after}, {-out, 1 - blend - in, blend + out, in}};
}

KeyMix EasedMix(const AnimationKey& from, const AnimationKey& to, float blend) {
    return {{&from, &from, &to, &to}, {0, 1 - blend, blend, 0}};
}

/// Sums departures from the span's first key, so that a value which all the keys share comes out exact.
BonePose MixBone(const KeyMix& mix, size_t bone) {
    const BonePose& from = mix.Keys[1]->Bones[bone];
    BonePose pose = from;
    for (const size_t key : {0u, 2u, 3u}) {
        const float weight = mix.Weights[key];
        if (weight == 0) continue;
        const BonePose& other = mix.Keys[key]->Bones[bone];
        pose.Turn += (other.Turn - from.Turn) * weight;
        pose.Move += (other.Move - from.Move) * weight;
        pose.Scale += (other.Scale - from.Scale) * weight;
    }
    return pose;
}

}  // namespace

void AnimationClip::Sample(float time, std::span<BonePose> pose) const {
    time = std::max(Loops ? std::fmod(time, Length) : time, 0.0f);
    const auto to = std::ranges::upper_bound(Keys, time, {}, &AnimationKey::Time);
    if (to == Keys.end()) {
        std::ranges::copy(Keys.back().Bones, pose.begin());
        return;
    }
    const AnimationKey& from = *(to - 1);
    const float t = InverseLerp(from.Time, to->Time, time);
    const KeyMix mix = to->Approach ? EasedMix(from, *to, Evaluate(*to->Approach, t))
                                    : SplineMix(*this, static_cast<size_t>(to - Keys.begin()), t);
    for (size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = MixBone(mix, bone);
}

}  // namespace tavo
