#pragma once

#include <string>

#include "engine/core/log.h"
#include "services/analytics_service.h"

namespace tavo {

/// Writes each event to the log, as in "Analytics: SearchAuction CraftableID=3".
class LocalAnalytics : public AnalyticsService {
private:
    void Record(std::string_view name, std::initializer_list<Parameter> parameters) override {
        std::string line(name);
        for (const Parameter& parameter : parameters) line += fmt::format(" {}={}", parameter.Name, parameter.Value);
        Log::Info("Analytics: {}", line);
    }
};

}  // namespace tavo
