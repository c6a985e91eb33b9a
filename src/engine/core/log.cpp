/*
 * Filters log lines and hands each one to the sink set by Redirect or else to the console. All
 * functions share one Output. Its mutex guards the sink and the console, while the atomics let
 * IsShown answer without locking.
 */
#include "engine/core/log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace tavo::Log {
namespace {

struct Output {
    Output() {
        Console.set_pattern("%H:%M:%S.%e %^%l%$ %v");
        Console.set_level(spdlog::level::info);
    }

    std::atomic<Level> Threshold = Level::Warning;
    std::atomic<bool> Redirected = false;
    std::mutex Mutex;
    std::function<void(Level, std::string_view)> Sink;
    spdlog::logger Console{"tavo", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Output& TheOutput() {
    static Output output;
    return output;
}

std::string WithoutColorTags(std::string_view line) {
    std::string plain;
    while (!line.empty()) {
        const bool atTag = line.starts_with("<color=") || line.starts_with("</color>");
        // A tag that lacks its closing bracket is kept as plain text.
        if (const size_t end = atTag ? line.find('>') : std::string_view::npos; end != std::string_view::npos) {
            line.remove_prefix(end + 1);
        } else {
            plain += line.front();
            line.remove_prefix(1);
        }
    }
    return plain;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
        case Level::Exception: break;
    }
    return spdlog::level::critical;
}

}  // namespace

void SetThreshold(Level level) {
    TheOutput().Threshold = level;
}

bool IsShown(Level level) {
    return TheOutput().Redirected || level >= TheOutput().Threshold;
}

void Write(Level level, std::string_view line) {
    if (!IsShown(level)) return;
    Output& output = TheOutput();
    const std::scoped_lock lock(output.Mutex);
    // The sink runs under the lock, so it must not log or call Redirect itself: one thread can't
    // lock a std::mutex twice.
    if (output.Sink) {
        output.Sink(level, line);
    } else {
        // Passed as a string view, the line isn't taken for a format, so braces in it print as
        // they are.
        output.Console.log(ConsoleLevel(level), spdlog::string_view_t(WithoutColorTags(line)));
    }
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    Output& output = TheOutput();
    // Waits for a line that is being written, so the old sink is no longer called once this
    // returns.
    const std::scoped_lock lock(output.Mutex);
    output.Redirected = sink != nullptr;
    output.Sink = std::move(sink);
}

}  // namespace tavo::Log
