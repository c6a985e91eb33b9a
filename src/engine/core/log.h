#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

// The log goes to standard error and may be written from any thread. Lines may hold rich-text colour tags.
namespace tavo::Log {

enum class Level { Info, Warning, Error, Exception };

/// Lines below `level` are dropped. Warning at first.
void SetThreshold(Level level);

/// Whether a line of `level` would be seen; ask before building a costly one.
bool IsShown(Level level);

void Write(Level level, std::string_view line);

/// Sends the lines of every level to `sink` instead of standard error; an empty one undoes that.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Format(Level level, fmt::format_string<Args...> format, Args&&... args) {
    if (IsShown(level)) Write(level, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, std::forward<Args>(args)...);
}

inline void Exception(const std::exception& exception) {
    Write(Level::Exception, exception.what());
}

}  // namespace tavo::Log
