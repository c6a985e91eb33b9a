/*
 * Advances game and real time by one step and tells UTC from the device or a set start.
 */
#include "engine/time/clock.h"

#include <chrono>

namespace tavo {

double Clock::UtcNow() {
    if (const std::optional<double>& start = Current().utcAtStart_) return *start + Current().real_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::SetUtc(double unixSeconds) {
    // At real time 40, setting 1000 stores 960.
    Current().utcAtStart_ = unixSeconds - Current().real_;
}

void Clock::Advance(float realSeconds) {
    ++frame_;
    realDelta_ = realSeconds;
    gameDelta_ = realSeconds * scale_;
    real_ += realDelta_;
    game_ += gameDelta_;
}

}  // namespace tavo
