/*
 * Edits a line of text through the keyboard focus and draws it with its caret. Typed text and keys
 * build a changed copy, which Edit stores, shows and reports; SetText takes the same way, but
 * skips the checks on single characters. caret_ is a byte offset into text_, while the label of a
 * password holds dots, so offsets are converted between the two by counting characters. Focus can
 * end by key, by disabling or by the control becoming unusable, and each of these goes through
 * DropFocus.
 */
#include "engine/ui/controls/text_input.h"

#include <cmath>

#include <utf8.h>

#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "engine/ui/pointer/focus.h"

namespace tavo::ui {
namespace {

constexpr std::string_view kPasswordDot = "•";
constexpr float kBlinkSeconds = 1;

/// Texts here are always valid UTF-8, and offsets lie between characters.
size_t CountCharacters(std::string_view text) {
    return static_cast<size_t>(utf8::unchecked::distance(text.begin(), text.end()));
}

// An index past the end gives the size of the text. In "aé", index 1 is offset 1 and index 2 is
// offset 3, as é takes two bytes.
size_t OffsetOfCharacter(std::string_view text, size_t index) {
    std::string_view::const_iterator position = text.begin();
    utf8::unchecked::advance(position, std::min(index, CountCharacters(text)));
    return static_cast<size_t>(position - text.begin());
}

bool SuitsNumber(const std::string& text, size_t offset, char32_t character, bool decimal) {
    // Nothing may go before a leading minus, which also rules out a second one.
    if (offset == 0 && text.starts_with('-')) return false;
    if (character == '-') return offset == 0;
    if (character == '.') return decimal && text.find('.') == std::string::npos;
    return character >= '0' && character <= '9';
}

bool SuitsContent(ContentType content, const std::string& text, size_t offset, char32_t character) {
    constexpr char32_t kDelete = 0x7F;
    // Line breaks and tabs are control characters too, so they cannot be typed into any kind of
    // field.
    if (character < ' ' || character == kDelete) return false;
    switch (content) {
        case ContentType::Integer: return SuitsNumber(text, offset, character, false);
        case ContentType::Decimal: return SuitsNumber(text, offset, character, true);
        // The comparison comes first because std::isalnum is defined only for values that fit an
        // unsigned char, or EOF.
        case ContentType::Alphanumeric: return character < kDelete && std::isalnum(static_cast<int>(character)) != 0;
        case ContentType::Email: return character != ' ' && (character != '@' || text.find('@') == std::string::npos);
        case ContentType::Standard:
        case ContentType::Password: break;
    }
    return true;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
    std::string valid = utf8::replace_invalid(std::string(text));
    if (valid == text_) return;
    // Taken beforehand, as the arguments of a call have no fixed order and the move may empty the
    // string first.
    const size_t end = valid.size();
    Edit(std::move(valid), end);
}

void TextInput::SetTextWithoutNotify(std::string_view text) {
    text_ = utf8::replace_invalid(std::string(text));
    caret_ = text_.size();
    ShowText();
}

void TextInput::OnAfterFrame() {
    Control::OnAfterFrame();
    if (focused_ && !IsUsable()) DropFocus();
    if (focused_) ShowCaret();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    DropFocus();
}

void TextInput::OnTap(const PointerEvent& event) {
    if (!focused_ || !Label) return;
    const size_t shown = Label->OffsetAt(event.Position);
    // A dot takes 3 bytes, so offset 6 in the label means two characters, whose offset in text_
    // depends on their own lengths.
    MoveCaret(Content == ContentType::Password ? OffsetOfCharacter(text_, shown / kPasswordDot.size()) : shown);
}

void TextInput::OnFocusChanged(bool focused) {
    focused = focused && IsUsable();
    // Repeated calls end here, so DropFocus may call this even if SetFocus has already done so.
    if (std::exchange(focused_, focused) == focused) return;
    if (focused) {
        Input::SetTextFocus(this);
    } else if (Input::TextFocus() == this) {
        Input::SetTextFocus(nullptr);
    }
    MoveCaret(text_.size());
    ShowText();
}

void TextInput::OnText(std::string_view text) {
    std::string edited = text_;
    size_t caret = caret_;
    for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(std::string(text)))) {
        // Each character is checked against the text with the earlier ones already in it, so the
        // limit holds within a paste too. An Integer field given "1a2" takes "12", and raises one
        // event for it.
        if (!Accepts(edited, caret, character)) continue;
        const std::string bytes = utf8::utf32to8(std::u32string(1, character));
        edited.insert(caret, bytes);
        caret += bytes.size();
    }
    Edit(std::move(edited), caret);
}

void TextInput::OnKey(Key key) {
    const size_t index = CountCharacters(std::string_view(text_).substr(0, caret_));
    // At the start previous equals caret_, and at the end next does, so Backspace and Delete there
    // erase nothing and Edit returns at once.
    const size_t previous = OffsetOfCharacter(text_, index > 0 ? index - 1 : 0);
    const size_t next = OffsetOfCharacter(text_, index + 1);
    switch (key) {
        case Key::Backspace: Edit(std::string(text_).erase(previous, caret_ - previous), previous); break;
        case Key::Delete: Edit(std::string(text_).erase(caret_, next - caret_), caret_); break;
        case Key::Left: MoveCaret(previous); break;
        case Key::Right: MoveCaret(next); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(text_.size()); break;
        case Key::Escape: DropFocus(); break;
        case Key::Enter:
            // Focus goes first, so that a listener which gives it back is not overruled.
            DropFocus();
            OnSubmit(std::string(text_));
            break;
        default: break;
    }
}

bool TextInput::Accepts(const std::string& text, size_t offset, char32_t character) const {
    // Counts characters, not bytes; a limit of 0 or less means none.
    if (CharacterLimit > 0 && std::cmp_greater_equal(CountCharacters(text), CharacterLimit)) return false;
    return SuitsContent(Content, text, offset, character) && (!Validate || Validate(text, offset, character));
}

void TextInput::Edit(std::string text, size_t caret) {
    // Without a change there is no event, and the caret stays where it was.
    if (text == text_) return;
    text_ = text;
    MoveCaret(caret);
    ShowText();
    // Listeners get a copy, since they often set the text again.
    OnValueChanged(text);
}

void TextInput::MoveCaret(size_t offset) {
    caret_ = offset;
    // Restarts the blinking, so the caret is visible right after each move.
    caretMovedAt_ = Clock::RealNow();
}

void TextInput::DropFocus() {
    if (Focus() == &Object()) SetFocus(nullptr);
    OnFocusChanged(false);
}

void TextInput::ShowText() const {
    if (Placeholder) Placeholder->SetActive(text_.empty());
    if (FocusLook) FocusLook->SetActive(focused_);
    if (Caret) Caret->SetEnabled(focused_);
    if (!Label) return;

    std::string dots;
    if (Content == ContentType::Password) {
        for (size_t count = CountCharacters(text_); count > 0; --count) dots += kPasswordDot;
    }
    Label->SetRich(false);
    Label->SetText(Content == ContentType::Password ? dots : text_);
    // Without focus the text shows from its beginning, however far it had slid.
    if (!focused_) Label->Area().SetAnchoredPosition({0, 0});
}

void TextInput::ShowCaret() const {
    if (!Label || !Caret) return;
    const size_t dots = CountCharacters(std::string_view(text_).substr(0, caret_));
    const Rect caret = Label->CaretAt(Content == ContentType::Password ? dots * kPasswordDot.size() : caret_);
    Rectangle& label = Label->Area();
    const float caretWidth = Caret->Area().Width();
    Caret->Area().SetHeight(caret.Height()).SetAnchoredPosition(caret.Centre() + Vector2(caretWidth / 2, 0));
    Caret->SetEnabled(std::fmod(Clock::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);

    const float room = label.Width() - caretWidth;
    const float caretX = caret.Min.x - label.LocalRect().Min.x;
    const float overflow = std::max(Label->PreferredWidth() - room, 0.0f);
    // Keeps the present slide, but never more than the text overflows or than would hide the caret
    // on the left; the next line adds what the caret needs on the right. With room 100 and text
    // 150 wide, a caret at 150 slides the label by 50, and moving it to 30 then brings the slide
    // down to 30.
    const float slide = std::min({-label.AnchoredPosition().x, overflow, caretX});
    label.SetAnchoredPosition({-std::max({slide, caretX - room, 0.0f}), 0});
}

}  // namespace tavo::ui
