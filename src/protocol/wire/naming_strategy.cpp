/*
 * Builds a wire key in one pass from left to right: a match is copied and jumped over, and where
 * none starts a single character is skipped.
 */
#include "protocol/wire/naming_strategy.h"

#include <algorithm>

namespace tavo::KeshServer::TavoNamingStrategy {

std::string ResolvePropertyName(std::string_view name) {
    const auto within = [name](size_t index, char first, char last) {
        return index < name.size() && name[index] >= first && name[index] <= last;
    };
    const auto isUpper = [&](size_t index) { return within(index, 'A', 'Z'); };
    const auto isLower = [&](size_t index) { return within(index, 'a', 'z'); };
    const auto isWord = [&](size_t index) {
        return isUpper(index) || isLower(index) || within(index, '0', '9') || within(index, '_', '_');
    };
    const auto matchLength = [&](size_t index) -> size_t {
        if (!isUpper(index)) return 0;
        // The longer form goes first, as a greedy `\w?` would. In "HPMax" nothing starts at H,
        // then "PMa" matches at P, and x is skipped, so the key is "PMa".
        if (isWord(index + 1) && isLower(index + 2)) return 3;
        return isLower(index + 1) ? 2 : 0;
    };

    std::string key;
    for (size_t index = 0; index < name.size();) {
        const size_t length = matchLength(index);
        key += name.substr(index, length);
        index += std::max<size_t>(length, 1);
    }
    return key.empty() ? std::string(name) : key;
}

}  // namespace tavo::KeshServer::TavoNamingStrategy
