/*
 * Reads settings.conf into a map from key to text and serves typed values from it. Lookups and
 * overrides go through ValueOf, which throws for a key that the defaults lack, so an override can
 * change a setting but never add one.
 */
#include "engine/platform/config.h"

#include <charconv>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/scene/engine.h"

namespace tavo::Config {
namespace {

using ValuesByKey = std::map<std::string, std::string, std::less<>>;

std::string_view WithoutBlanksAround(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
    // text.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> SplitAt(char separator, std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        pieces.emplace_back(WithoutBlanksAround(text.substr(0, end)));
        // A separator at the very end adds no piece: "a," gives one, while "a,,b" gives three with
        // an empty middle.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

ValuesByKey ParseLines(std::string_view text, std::string_view source) {
    ValuesByKey values;
    int number = 0;
    for (const std::string_view line : SplitAt('\n', text)) {
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            throw AssetError(fmt::format("{}: line {}: expected Key = value", source, number));
        }
        // The first equals sign divides, so "a = b=c" sets a to "b=c". A repeated key keeps its
        // last value.
        values[std::string(WithoutBlanksAround(line.substr(0, equals)))] = WithoutBlanksAround(line.substr(equals + 1));
    }
    return values;
}

struct Settings {
    ValuesByKey Values = ParseLines(ReadAsset("settings.conf"), "assets/settings.conf");
};

std::string& ValueOf(std::string_view key, std::string_view source = "assets/settings.conf") {
    ValuesByKey& values = EngineState<Settings>().Values;
    const auto entry = values.find(key);
    if (entry == values.end()) throw AssetError(fmt::format("{}: there is no setting named \"{}\"", source, key));
    return entry->second;
}

}  // namespace

std::string Text(std::string_view key) {
    return ValueOf(key);
}

int Int(std::string_view key) {
    const std::string& text = ValueOf(key);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit: "12px" yields 12 without an
    // error, and only the end shows it.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw AssetError(fmt::format("The setting {} must be a whole number, not \"{}\"", key, text));
    }
    return number;
}

std::vector<std::string> List(std::string_view key) {
    std::vector<std::string> entries = SplitAt(',', ValueOf(key));
    std::erase(entries, "");
    return entries;
}

void Override(std::string_view key, std::string_view value) {
    ValueOf(key) = value;
}

void OverrideFromFile(const std::filesystem::path& path) {
    EngineState<Settings>();  // Broken defaults are reported at the start, whether or not anything overrides them.
    const std::string text = ReadFile(path).value_or("");
    // The file is parsed as a whole before the first value changes, so a malformed line leaves the
    // settings as they were.
    for (auto& [key, value] : ParseLines(text, path.string())) ValueOf(key, path.string()) = std::move(value);
}

}  // namespace tavo::Config
