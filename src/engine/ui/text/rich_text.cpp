/*
 * Turns markup into a flat list of characters that each carry their whole style, with side lists
 * for pictures and links. The parser goes through the source once: at each position it applies a
 * tag or, failing that, appends one letter. Style tags change one current style through stacks,
 * and a character copies that style when it is appended. Offsets count bytes of the source, so
 * tags and dropped characters leave gaps in them.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

#include "engine/ui/text/markup_tag.h"

namespace tavo::ui {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr float kSmallestSizeEm = 0.1f;
constexpr float kLargestSizeEm = 8;
constexpr std::string_view kLiteralStart = "<noparse>";
constexpr std::string_view kLiteralEnd = "</noparse>";

/// Appends the letter at `offset` and gives the offset of the next.
size_t AppendLetter(RichText& text, std::string_view source, size_t offset, const CharacterStyle& style) {
    const char* next = source.data() + offset;
    char32_t code = kReplacementCharacter;
    try {
        code = utf8::next(next, source.data() + source.size());
    } catch (const utf8::exception&) {
        // Skips a single byte after malformed UTF-8, so that the caller's loop moves on: a lone
        // 0xFF between "a" and "b" gives a replacement character and then "b".
        next = source.data() + offset + 1;
    }
    if (code == U'\t') code = U' ';
    // Other control characters are dropped, though their bytes still count: a carriage return and
    // line feed at the start give one line break at offset 1.
    if (code >= U' ' || code == U'\n') text.Characters.push_back({.Code = code, .Offset = offset, .Style = style});
    return static_cast<size_t>(next - source.data());
}

/// One property of the style, with the values that its closing tags will bring back.
template <class T>
class StyleStack {
public:
    explicit StyleStack(T& current) : current_(current) {}

    /// False for an opening tag without a usable value.
    template <class Value>
    bool Apply(const MarkupTag& tag, const std::optional<Value>& value) {
        if (tag.Closes) {
            // A closing tag with nothing to close has no effect and is not shown either.
            if (outer_.empty()) return true;
            current_ = outer_.back();
            outer_.pop_back();
            return true;
        }
        if (!value) return false;
        // Size tags of 2em and then 3em leave 1 and 2 here, so the first closing tag brings back 2
        // and the second 1.
        outer_.push_back(current_);
        current_ = *value;
        return true;
    }

private:
    T& current_;
    std::vector<T> outer_;
};

class MarkupParser {
public:
    MarkupParser(std::string_view source, Color textColor) : source_(source), textColor_(textColor) {}

    RichText Parse() {
        while (offset_ < source_.size()) {
            if (!ReadTag()) offset_ = AppendLetter(text_, source_, offset_, style_);
        }
        return std::move(text_);
    }

private:
    bool ReadTag() {
        if (source_[offset_] != '<') return false;
        const std::optional<MarkupTag> tag = MarkupTag::Read(source_.substr(offset_));
        // Inside noparse nothing but its own closing tag counts, and what is passed over there
        // does not set ShowsRawTag.
        if (!tag || (literal_ && !(tag->Closes && tag->Name == "noparse"))) return false;
        if (!ApplyStyle(*tag) && !Insert(*tag)) {
            text_.ShowsRawTag = true;
            // The caller then appends the bracket as a letter, and the rest of the tag follows
            // letter by letter.
            return false;
        }
        offset_ += tag->Length;
        return true;
    }

    bool ApplyStyle(const MarkupTag& tag) {
        constexpr std::optional<bool> on = true;
        if (tag.Name == "color") return tints_.Apply(tag, tag.AsColor(textColor_));
        if (tag.Name == "alpha") return alphas_.Apply(tag, AlphaOf(tag));
        if (tag.Name == "size") return sizes_.Apply(tag, SizeOf(tag));
        if (tag.Name == "voffset") return rises_.Apply(tag, tag.AsLength());
        if (tag.Name == "mspace") return cellWidths_.Apply(tag, tag.AsLength());
        if (tag.Name == "b") return bolds_.Apply(tag, on);
        if (tag.Name == "i") return italics_.Apply(tag, on);
        if (tag.Name == "u") return underlines_.Apply(tag, on);
        if (tag.Name == "link") {
            if (!tag.Closes) text_.Links.emplace_back(tag.Value);
            // Links do not nest: closing one leaves no link, even inside another. Each opening tag
            // adds an entry, so equal ids get separate indices.
            style_.Link = tag.Closes ? -1 : static_cast<int>(text_.Links.size()) - 1;
            return true;
        }
        if (tag.Name != "noparse") return false;
        literal_ = !tag.Closes;
        return true;
    }

    bool Insert(const MarkupTag& tag) {
        using enum RichCharacter::Kind;
        RichCharacter character{.Offset = offset_, .Style = style_};
        if (tag.Name == "br") {
            character.Code = U'\n';
        } else if (tag.Name == "sprite" && !tag.Closes) {
            const std::string_view name = tag.Attribute("name");
            character.Is = Picture;
            // Read before the entry is added, so it is the index that the entry will have.
            character.Code = static_cast<char32_t>(text_.Pictures.size());
            text_.Pictures.push_back(
                {std::string(tag.Value), std::string(name.empty() ? tag.Attribute("index") : name)});
        } else if (tag.Name == "pos" || tag.Name == "space") {
            const std::optional<float> distance = tag.AsLength();
            // A closing pos or space tag carries no length and vanishes; an opening one without a
            // usable length is shown as written.
            if (!distance) return tag.Closes;
            character.Is = tag.Name == "pos" ? MoveTo : MoveBy;
            character.Distance = *distance;
        } else {
            return false;
        }
        text_.Characters.push_back(character);
        return true;
    }

    static std::optional<float> AlphaOf(const MarkupTag& tag) {
        if (tag.Value.size() != 3) return std::nullopt;
        // Borrows the colour parser: "#80" becomes "#00000080", whose alpha is 128 / 255, about
        // 0.5.
        const std::optional<Color> color = Color::Parse("#000000" + std::string(tag.Value.substr(1)));
        return color ? std::optional(color->A) : std::nullopt;
    }

    static std::optional<float> SizeOf(const MarkupTag& tag) {
        const std::optional<float> length = tag.AsLength();
        if (!length) return std::nullopt;
        // "+20%" means 1 + 0.2 = 1.2 times the text's size and "-20%" means 0.8, whereas "20%" is
        // 0.2.
        const bool relative = tag.Value.starts_with('+') || tag.Value.starts_with('-');
        return std::clamp(*length + (relative ? 1.0f : 0.0f), kSmallestSizeEm, kLargestSizeEm);
    }

    std::string_view source_;
    Color textColor_;
    size_t offset_ = 0;
    bool literal_ = false;
    RichText text_;
    CharacterStyle style_;
    // Each stack refers to a field of this object's style_, so a copy of the parser would still
    // change the style of the original.
    StyleStack<std::optional<Color>> tints_{style_.Tint};
    StyleStack<float> alphas_{style_.Alpha};
    StyleStack<float> sizes_{style_.Size};
    StyleStack<float> rises_{style_.Rise};
    StyleStack<float> cellWidths_{style_.CellWidth};
    StyleStack<bool> bolds_{style_.Bold};
    StyleStack<bool> italics_{style_.Italic};
    StyleStack<bool> underlines_{style_.Underline};
};

}  // namespace

std::string RichText::Plain() const {
    std::string plain;
    for (const RichCharacter& character : Characters) {
        // Line breaks are letters too and stay; pictures and moves leave nothing.
        if (character.Is == RichCharacter::Kind::Letter) utf8::append(character.Code, std::back_inserter(plain));
    }
    return plain;
}

RichText ParseRichText(std::string_view markup, Color textColor) {
    return MarkupParser(markup, textColor).Parse();
}

RichText ParsePlainText(std::string_view text) {
    RichText plain;
    for (size_t offset = 0; offset < text.size();) offset = AppendLetter(plain, text, offset, {});
    return plain;
}

std::string Literal(std::string_view text) {
    // Each bracket is wrapped alone, so that no text can close the wrapping itself.
    std::string markup;
    // Going byte by byte splits no letter, since the byte of "<" never occurs inside a longer
    // UTF-8 sequence.
    for (const char letter : text) {
        if (letter == '<') {
            markup.append(kLiteralStart).append("<").append(kLiteralEnd);
        } else {
            markup += letter;
        }
    }
    return markup;
}

}  // namespace tavo::ui
