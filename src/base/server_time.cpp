#include "base/server_time.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/time/clock.h"

namespace tavo::KeshServer::Utilities {
namespace {

struct ServerClock {
    int64_t TimeDiff = 0;  ///< Server time minus device time.
    int64_t LastServerTimestamp = 0;
};

}  // namespace

void SyncTime(int64_t serverTime) {
    auto& clock = EngineState<ServerClock>();
    if (serverTime == clock.LastServerTimestamp) return;
    clock.TimeDiff = SaturatingSubtract(serverTime, ToInt64(Clock::UtcNow()));
    Log::Info("timeDiff: {}", clock.TimeDiff);
    clock.LastServerTimestamp = serverTime;
}

int64_t GetCurrentTS() {
    if (!Engine::Exists()) return std::time(nullptr);
    return SaturatingAdd(ToInt64(Clock::UtcNow()), EngineState<ServerClock>().TimeDiff);
}

std::tm UnixTimeStampToDateTime(double unixSeconds) {
    const auto time = SaturateTo<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace tavo::KeshServer::Utilities
