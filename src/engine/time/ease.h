#pragma once

#include <optional>
#include <string_view>

namespace tavo {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress at `t` in 0..1: 0 at 0 and 1 at 1, though it may overshoot between.
float Evaluate(Ease ease, float t);

/// The ease of that name, for data files.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tavo
