#pragma once

#include <cstdint>
#include <ctime>

// Times are Unix seconds as the server counts them; the device's clock alone is never trusted.
namespace tavo::KeshServer::Utilities {

/// Takes `serverTime` as the present, unless it is the timestamp already seen last.
void SyncTime(int64_t serverTime);

/// The server's present, on any thread. Away from the engine's thread it follows the device's system clock rather
/// than the engine's, which a test may have set.
int64_t GetCurrentTS();

/// The date and time in the device's time zone.
std::tm UnixTimeStampToDateTime(double unixSeconds);

}  // namespace tavo::KeshServer::Utilities
