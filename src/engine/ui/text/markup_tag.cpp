/*
 * Cuts one tag out of rich text and turns its value into a length or a colour on request. Read
 * goes through the tag from left to right with small helpers, each of which takes a piece off the
 * front of a view. Value and Attributes stay views into the caller's markup, which has to outlive
 * the tag.
 */
#include "engine/ui/text/markup_tag.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/ui/text/rich_text.h"

namespace tavo::ui {
namespace {

// Read looks no further than this for the closing bracket, which bounds the work that a lone "<"
// can cause.
constexpr size_t kLongestTag = 2048;
constexpr float kLongestLengthEm = 100;

struct NamedColor {
    std::string_view Name;
    uint32_t OnLight;
    uint32_t OnDark;
};

constexpr NamedColor kNamedColors[] = {
    {"red", 0xA3160E, 0xFF8F7D},    {"green", 0x1B5E16, 0x8FE06A},  {"blue", 0x17498F, 0x8CC4FF},
    {"yellow", 0x6E5200, 0xFFE14D}, {"orange", 0x8A3D00, 0xFFB04D}, {"purple", 0x66268F, 0xD9A6FF},
    {"grey", 0x55504A, 0xBDB6AC},   {"white", 0xFFFFFF, 0xFFFFFF},  {"black", 0x000000, 0x000000},
};

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

/// Removes the text up to the first of `stops` from the front of `text` and gives it.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop, find_first_of gives npos and substr takes all that is left. The stop itself
    // stays in `text`.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes `=value` or `="a value"`.
std::string_view TakeValue(std::string_view& text) {
    if (!TakePrefix(text, "=")) return {};
    for (const std::string_view quote : {"\"", "'"}) {
        if (!TakePrefix(text, quote)) continue;
        const std::string_view value = TakeUntil(text, quote);
        TakePrefix(text, quote);
        return value;
    }
    return TakeUntil(text, " ");
}

}  // namespace

std::optional<MarkupTag> MarkupTag::Read(std::string_view markup) {
    markup = markup.substr(0, kLongestTag);
    // The search skips byte 0, which the caller has found to be "<". Another "<" or a line break
    // before the ">" means that this bracket opens no tag and the later one gets its own chance.
    const size_t end = markup.find_first_of("<>\n", 1);
    if (end == std::string_view::npos || markup[end] != '>') return std::nullopt;

    std::string_view body = markup.substr(1, end - 1);
    if (body.starts_with('#')) return MarkupTag{.Name = "color", .Value = body, .Length = end + 1};

    MarkupTag tag{.Length = end + 1, .Closes = TakePrefix(body, "/")};
    tag.Name = LowerCase(TakeUntil(body, "= /"));
    if (tag.Name.empty() || !std::isalpha(static_cast<unsigned char>(tag.Name[0]))) return std::nullopt;
    tag.Value = TakeValue(body);
    tag.Attributes = body;
    return tag;
}

std::string_view MarkupTag::Attribute(std::string_view key) const {
    // Each attribute needs a space before it, and the first of two with the same key wins.
    for (std::string_view rest = Attributes; TakePrefix(rest, " ");) {
        const std::string_view name = TakeUntil(rest, "= ");
        const std::string_view value = TakeValue(rest);
        if (name == key) return value;
    }
    return {};
}

std::optional<float> MarkupTag::AsLength() const {
    std::string_view text = Value;
    // from_chars does not accept a leading plus.
    TakePrefix(text, "+");
    float number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads "inf" and "nan", and clamp would let a NaN through.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;

    const std::string_view unit(rest, text.data() + text.size());
    if (unit == "%") {
        number /= 100;
    } else if (unit.empty() || unit == "px") {
        // "24" gives 24 / 48 = 0.5, the same as "50%" or "0.5em".
        number /= kMarkupUnitsPerEm;
    } else if (unit != "em") {
        return std::nullopt;
    }
    return std::clamp(number, -kLongestLengthEm, kLongestLengthEm);
}

std::optional<Color> MarkupTag::AsColor(Color textColor) const {
    const std::string name = LowerCase(Value);
    const auto* named = std::ranges::find(kNamedColors, name, &NamedColor::Name);
    if (named == std::end(kNamedColors)) return Color::Parse(Value);
    // Light text implies a dark ground: white weighs 1.0 and takes OnDark, pure red weighs 0.30
    // and takes OnLight.
    const bool textIsLight = glm::dot(textColor.Rgb(), Vector3(0.30f, 0.59f, 0.11f)) > 0.5f;
    return Color::Hex(textIsLight ? named->OnDark : named->OnLight);
}

}  // namespace tavo::ui
