#pragma once

#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/insets.h"
#include "engine/ui/text/text.h"

namespace tavo::ui {

/// One entry of a dropdown's list: a text, a picture or both.
struct DropdownOption {
    std::string Text{};
    SpritePtr Picture{};
};

/// Marks what the open lists of the drop-downs below it keep within, such as the part of a dialog below its title: its
/// own rectangle, shrunk by `Margins`. Without one a list keeps within the screen.
class DropdownRoom : public Component {
public:
    Insets Margins;
};

/// One choice out of a list that opens over everything else. The list shows whole options only; when it fits neither
/// below the box nor above it, it covers the box, as tall as its room allows.
class Dropdown : public Control, public TapHandler {
public:
    Event<int> OnValueChanged;
    Ref<Text> CaptionText;
    Ref<Image> CaptionImage;  ///< Enabled while the chosen option has a picture.

    /// Has a ScrollView. Its content keeps a hidden first child, so option i is the child i + 1.
    ObjectTemplate ListTemplate;
    /// Has a Toggle, and the children "Text" and "Icon". Rows are made when the list opens and go when it closes.
    ObjectTemplate RowTemplate;
    /// Runs on each new row before its hooks do.
    SceneObject::Builder PrepareRow;

    const std::vector<DropdownOption>& Options() const { return options_; }
    /// These three leave the value alone; while it is past the options, the caption is empty.
    void SetOptions(std::vector<DropdownOption> options);
    void AddOption(DropdownOption option);

    int Value() const { return value_; }
    /// Clamps it to the options, and raises the event if it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// Shows no choice: the value points just past the options.
    void Unset();

    bool IsOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();

    void OnCreate() override { ShowCaption(); }
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnTap(const PointerEvent& event) override;

private:
    int OptionCount() const { return static_cast<int>(options_.size()); }
    void ShowCaption() const;
    void AddRow(SceneObject& content, int index);
    /// In the local space of the open list's layer.
    Rect ListRoom() const;
    void PlaceList();
    void Choose(int index);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<SceneObject> popup_;
    Ref<SceneObject> list_;
    Rect placedBeside_;  ///< Where the box was on the screen when the list was placed.
};

}  // namespace tavo::ui
