/*
 * Redirects the log into a list in memory that tests can search. The callback and the readers
 * share lines_, so each takes the mutex before touching it.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace tavo::test {

/// Collects the log lines of every level while it lives.
class LogCapture {
public:
    LogCapture() {
        Log::Redirect([this](Log::Level level, std::string_view text) {
            const std::scoped_lock lock(mutex_);
            lines_.emplace_back(level, text);
        });
    }
    // The callback holds `this`, so a copy would collect nothing, and its destructor would reset
    // the redirection under the original.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::Redirect({}); }

    std::vector<std::string> Lines(Log::Level atLeast = Log::Level::Info) const {
        const std::scoped_lock lock(mutex_);
        std::vector<std::string> texts;
        for (const auto& [level, text] : lines_) {
            if (level >= atLeast) texts.push_back(text);
        }
        return texts;
    }

    /// How many lines hold `part`.
    int Count(std::string_view part) const {
        // Counts lines, not occurrences: a line that holds `part` twice counts once. Lines() locks
        // the mutex itself, so it must not be held here.
        const auto holdsPart = [part](const std::string& line) { return line.find(part) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(Lines(), holdsPart));
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Log::Level, std::string>> lines_;
};

}  // namespace tavo::test
