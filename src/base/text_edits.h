#pragma once

#include <string>
#include <string_view>

namespace tavo {

/// Puts `value` in place of every `placeholder` in `text`.
inline void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace tavo
