#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tavo {

/// Values spread evenly from 0 to 1 and blended in between. There is at least one.
template <class T>
class Curve {
public:
    Curve(std::initializer_list<T> values) : values_(values) {}
    explicit Curve(std::vector<T> values) : values_(std::move(values)) {}

    T At(float t) const {
        const size_t last = values_.size() - 1;
        const float place = t > 0 ? std::min(t, 1.0f) * static_cast<float>(last) : 0;
        const auto index = static_cast<size_t>(place);
        return Lerp(values_[index], values_[std::min(index + 1, last)], place - static_cast<float>(index));
    }

private:
    std::vector<T> values_;
};

/// How a particle, a line or a trail is painted.
struct EffectLook {
    int Shape = 0;  ///< A cell of the ShapeAtlas.
    Curve<Color> Colors{kWhite};
    Curve<float> Alpha{1};
    float Additive = 1;  ///< 0 covers what lies behind, 1 adds light to it.

    /// The colour at `t`, premultiplied so that one blend mode serves covering and adding alike.
    Color At(float t, float opacity = 1) const {
        const Color color = Colors.At(t);
        const float alpha = Clamp01(color.A * Alpha.At(t) * opacity);
        return (color * alpha).WithAlpha(alpha * (1 - Additive));
    }
};

}  // namespace tavo
