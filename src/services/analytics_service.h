/*
 * Turns each kind of report into a call of the private Record, the one method that an
 * implementation has to override.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tavo {

/// Where the game reports what players do.
class AnalyticsService {
public:
    // The name is only a view, and the list of parameters lasts no longer than the call, so Record
    // must copy what it keeps.
    struct Parameter {
        std::string_view Name;
        int64_t Value = 0;
    };

    static constexpr std::string_view kCurrencyEarned = "CurrencyEarned";
    static constexpr std::string_view kCurrencySpent = "CurrencySpent";

    virtual ~AnalyticsService() = default;

    void LogEvent(std::string_view name, std::initializer_list<Parameter> parameters = {}) { Record(name, parameters); }
    void LogCurrencyEarned(std::string_view currency, int64_t change) { Record(kCurrencyEarned, {{currency, change}}); }
    void LogCurrencySpent(std::string_view currency, int64_t change) { Record(kCurrencySpent, {{currency, change}}); }

private:
    virtual void Record(std::string_view name, std::initializer_list<Parameter> parameters) = 0;
};

}  // namespace tavo
