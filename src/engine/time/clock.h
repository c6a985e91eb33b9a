#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/engine.h"

namespace tavo {

/// The time of the current frame, in seconds; it moves only when the engine steps. Game time follows the time scale,
/// real time does not.
class Clock {
public:
    static float Now() { return static_cast<float>(Current().game_); }
    static float Delta() { return Current().gameDelta_; }
    static float RealNow() { return static_cast<float>(Current().real_); }
    static float RealDelta() { return Current().realDelta_; }
    /// Game and real time without the rounding of Now and RealNow, which grows over a long run.
    static double PreciseNow() { return Current().game_; }
    static double PreciseRealNow() { return Current().real_; }
    /// 0 before the first frame.
    static int64_t Frame() { return Current().frame_; }

    static void SetTimeScale(float scale) { Current().scale_ = scale; }

    /// The device's UTC time in Unix seconds.
    static double UtcNow();
    /// From now on UtcNow starts at `unixSeconds` and follows the steps instead of the device.
    static void SetUtc(double unixSeconds);

private:
    friend class Engine;

    static Clock& Current() { return EngineState<Clock>(); }
    void Advance(float realSeconds);

    double game_ = 0;
    double real_ = 0;
    float gameDelta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    int64_t frame_ = 0;
    std::optional<double> utcAtStart_;
};

}  // namespace tavo
