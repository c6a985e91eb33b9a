#pragma once

#include <cstdint>
#include <string>

namespace tavo::KeshServer {

namespace Utilities {

/// The countdown to `timestamp`: "05:09" or "01:02:03". Days and the sign are never shown.
std::string ToTimeLeft(int64_t timestamp);

/// "3 hours ago", "1 month ago", "Over a year ago".
std::string ToTimeAgo(int64_t timestamp);

}  // namespace Utilities

namespace EngineExtensions {

/// A duration as Utilities::ToTimeLeft writes it; with `fullHours` the days count as hours: "30:05:07".
std::string ToTime(int64_t seconds, bool fullHours = false);

/// ToTime of the span until `timestamp`.
std::string ToTimeLeft(int64_t timestamp, bool fullHours);

}  // namespace EngineExtensions
}  // namespace tavo::KeshServer
