#include "base/server_time.h"

#include <atomic>
#include <chrono>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/time/clock.h"

namespace tavo::KeshServer::Utilities {
namespace {

/// Server time minus the device's system clock, for the threads that cannot read the engine's clock: records read on
/// the socket's thread take their times from it. One engine runs at a time, and it clears this when it ends.
std::atomic<int64_t> systemTimeDiff{0};

int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct ServerClock {
    ServerClock() = default;
    ServerClock(const ServerClock&) = delete;
    ServerClock& operator=(const ServerClock&) = delete;
    ~ServerClock() { systemTimeDiff.store(0, std::memory_order_relaxed); }

    int64_t TimeDiff = 0;  ///< Server time minus the engine's clock.
    int64_t LastServerTimestamp = 0;
};

}  // namespace

void SyncTime(int64_t serverTime) {
    auto& clock = EngineState<ServerClock>();
    if (serverTime == clock.LastServerTimestamp) return;
    clock.TimeDiff = SaturatingSubtract(serverTime, ToInt64(Clock::UtcNow()));
    systemTimeDiff.store(SaturatingSubtract(serverTime, SystemNow()), std::memory_order_relaxed);
    Log::Info("timeDiff: {}", clock.TimeDiff);
    clock.LastServerTimestamp = serverTime;
}

int64_t GetCurrentTS() {
    if (!Engine::Exists()) return SaturatingAdd(SystemNow(), systemTimeDiff.load(std::memory_order_relaxed));
    return SaturatingAdd(ToInt64(Clock::UtcNow()), EngineState<ServerClock>().TimeDiff);
}

std::tm UnixTimeStampToDateTime(double unixSeconds) {
    const auto time = SaturateTo<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace tavo::KeshServer::Utilities
