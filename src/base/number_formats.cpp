/*
 * Turns numbers into display text and joins lists of them, wrapping dimmed entries in a colour
 * tag. The overloads for numbers convert their values to strings and hand over to the string
 * overload, which alone decides what is dimmed.
 */
#include "base/number_formats.h"

#include <cstdlib>
#include <vector>

#include <fmt/format.h>

namespace tavo::KeshServer::Utilities {
namespace {

template <class Number, class Format>
std::vector<std::string> EachAsText(std::span<const Number> values, Format format) {
    std::vector<std::string> texts(values.size());
    std::ranges::transform(values, texts.begin(), format);
    return texts;
}

}  // namespace

std::string ToMoneyFormat(int64_t amount) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts the positions still to come. Stopping
    // above firstDigit keeps a comma from following the sign: "-123456" gets one at 4, then i is 1
    // and the loop ends with "-123,456".
    for (int i = static_cast<int>(text.size()) - 3; i > firstDigit; i -= 3) text.insert(i, ",");
    return text;
}

std::string ToRank(int32_t rank) {
    const int lastTwoDigits = std::abs(rank % 100);
    // A tens digit of 1 always takes "th": 112 leaves 12 and counts as 0 here, while 122 leaves 22
    // and gives "nd".
    const int lastDigit = lastTwoDigits / 10 == 1 ? 0 : lastTwoDigits % 10;
    switch (lastDigit) {
        case 1: return fmt::format("{}st", rank);
        case 2: return fmt::format("{}nd", rank);
        case 3: return fmt::format("{}rd", rank);
        default: return fmt::format("{}th", rank);
    }
}

std::string ToGeneralFormat(float value) {
    return fmt::format("{:.7G}", value);
}

std::string AppendValuesAndHighlight(std::span<const std::string> values, Color downlightColor, int highlightIndex) {
    std::string text;
    for (int i = 0; i < std::ssize(values); ++i) {
        if (i > 0) text += " / ";
        // An index other than -1 that lies outside the list dims every value.
        const bool dimmed = highlightIndex != -1 && i != highlightIndex;
        text += dimmed ? fmt::format("<color=#{}>{}</color>", downlightColor.ToHex(), values[i]) : values[i];
    }
    return text;
}

std::string AppendValuesAndHighlight(std::span<const int32_t> values, Color downlightColor, int highlightIndex) {
    const auto decimal = [](int32_t value) { return std::to_string(value); };
    return AppendValuesAndHighlight(EachAsText(values, decimal), downlightColor, highlightIndex);
}

std::string AppendValuesAndHighlight(std::span<const float> values, Color downlightColor, int highlightIndex) {
    return AppendValuesAndHighlight(EachAsText(values, ToGeneralFormat), downlightColor, highlightIndex);
}

std::string AppendTimesAndHightlight(std::span<const float> values, Color downlightColor, int highlightIndex) {
    // ContainsSameVal is also true of an empty list, where front() would have nothing to read. A
    // single value counts as the same throughout and is written without dimming.
    if (!values.empty() && ContainsSameVal(values)) return ToGeneralFormat(values.front());
    return AppendValuesAndHighlight(values, downlightColor, highlightIndex);
}

}  // namespace tavo::KeshServer::Utilities
