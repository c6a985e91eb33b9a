#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/input_receivers.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text/text.h"

namespace tavo::ui {

/// What may be typed. The two kinds of number take a leading minus; a password is shown as dots.
enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Email, Password };

/// One line of editable text, which is never read as markup.
class TextInput : public Control, public TapHandler, public FocusHandler, public TextReceiver {
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmit;  ///< Enter was pressed.

    Ref<Text> Label;               ///< Stretched over a masked parent, in which it slides to keep the caret in view.
    Ref<Graphic> Caret;            ///< On a child of the label.
    Ref<SceneObject> Placeholder;  ///< Shown while the text is empty.
    Ref<SceneObject> FocusLook;    ///< Shown while it has the focus.

    ContentType Content = ContentType::Standard;
    int CharacterLimit = 0;  ///< Of typing, in characters; 0 for none.
    /// Asked whether a typed character may go into the text at a byte offset, after the content type has allowed it.
    std::function<bool(const std::string& text, size_t offset, char32_t character)> Validate;

    const std::string& GetText() const { return text_; }
    /// Raises the event if the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    void OnCreate() override { ShowText(); }
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnTap(const PointerEvent& event) override;
    void OnFocusChanged(bool focused) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;

private:
    bool Accepts(const std::string& text, size_t offset, char32_t character) const;
    void Edit(std::string text, size_t caret);
    void MoveCaret(size_t offset);
    void DropFocus();
    void ShowText() const;
    void ShowCaret() const;

    std::string text_;
    size_t caret_ = 0;  ///< A byte offset.
    bool focused_ = false;
    float caretMovedAt_ = 0;
};

}  // namespace tavo::ui
