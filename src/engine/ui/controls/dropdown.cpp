/*
 * Shows the chosen option as a caption and opens a list of all options in a popup under the root
 * canvas. Open builds the popup, a blocker that closes it and one toggle row per option, then
 * PlaceList measures and positions the list. A changed toggle leads to Choose, which closes the
 * popup and sets the value. The popup lives only while the list is open, so popup_ doubles as the
 * open flag. OnAfterFrame places the list again when the box has moved on the screen.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_item.h"

namespace tavo::ui {
namespace {

constexpr int kOpenListOrder = 1000;
constexpr float kOpenListMargin = 6;

void ShowOption(const DropdownOption& option, Text* text, Image* image) {
    if (text) text->SetText(option.Text);
    if (!image) return;
    image->SetSprite(option.Picture);
    image->SetEnabled(option.Picture != nullptr);
    image->Object().SetActive(option.Picture != nullptr);
}

}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    // Rows of an open list carry indices into the old options, so they have to go first.
    Close();
    options_ = std::move(options);
    ShowCaption();
}

void Dropdown::AddOption(DropdownOption option) {
    options_.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // Compares after clamping: with three options and value 2, SetValue(9) ends at 2 again and
    // raises nothing.
    if (value_ != before) OnValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its
    // bounds in order.
    value_ = std::clamp(value, 0, std::max(OptionCount() - 1, 0));
    ShowCaption();
}

void Dropdown::Unset() {
    // Set directly, because the clamp in SetValueWithoutNotify would turn this into the last
    // option.
    value_ = OptionCount();
    ShowCaption();
}

void Dropdown::Open() {
    const Canvas* root = Canvas::RootAbove(Object());
    if (IsOpen() || !IsRunning() || !root || options_.empty()) return;

    popup_ = root->Object().AddChild("Dropdown List", [this](SceneObject& popup) {
        // Keeps a layout on the root canvas from arranging the popup among its other children.
        popup.Add<LayoutItem>().SetIgnored(true);
        Rectangle::Of(popup).Stretch();
        popup.Add<Canvas>().SetSortOrder(kOpenListOrder);
        // Made before the list, so it lies underneath: rows get their own touches, and a tap
        // beside the list lands here and closes it.
        popup.AddChild("Blocker", [this](SceneObject& blocker) {
            Rectangle::Of(blocker).Stretch();
            blocker.Add<Image>().SetColor(kClear);
            auto& button = blocker.Add<Button>();
            button.Silent = true;
            button.OnClick.Add(this, &Dropdown::Close);
        });
    });

    list_ = ListTemplate.Instantiate(popup_.Get());
    SceneObject& content = list_->Get<ScrollView>()->Content->Object();
    content.AddChild("Template").SetActive(false);
    for (int index = 0; index < OptionCount(); ++index) AddRow(content, index);
    PlaceList();
}

void Dropdown::Close() {
    // Cleared before the popup is touched, so code that runs during the teardown sees the list as
    // closed and a nested Close() returns at once.
    const Ref<SceneObject> popup = std::exchange(popup_, nullptr);
    if (!popup) return;
    popup->SetActive(false);
    popup->Destroy();
}

void Dropdown::OnAfterFrame() {
    Control::OnAfterFrame();
    if (IsOpen() && placedBeside_ != Area().ScreenRect()) PlaceList();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnTap(const PointerEvent&) {
    if (!IsUsable()) return;
    AnnounceUse();
    Open();
}

void Dropdown::ShowCaption() const {
    // The value may lie past the options, after Unset for instance; an empty option then clears
    // the caption instead of an index out of range.
    ShowOption(value_ < OptionCount() ? options_[value_] : DropdownOption{}, CaptionText.Get(), CaptionImage.Get());
}

void Dropdown::AddRow(SceneObject& content, int index) {
    RowTemplate.Instantiate(&content, [this, index](SceneObject& row) {
        row.SetName(fmt::format("Item {}", index));
        ShowOption(options_[index], row.Find<Text>("Text"), row.Find<Image>("Icon"));
        Toggle& toggle = *row.Get<Toggle>();
        // Notifying here would call Choose and close the popup while its rows are still being
        // made.
        toggle.SetOnWithoutNotify(index == value_);
        // The new state is ignored: tapping the row that is already on switches it off, and that
        // too counts as choosing it and closes the list.
        toggle.OnValueChanged.Add(this, [index](Dropdown& dropdown, bool) { dropdown.Choose(index); });
        if (PrepareRow) PrepareRow(row);
    });
}

Rect Dropdown::ListRoom() const {
    const Rectangle& layer = Rectangle::Of(*popup_);
    Rect room = Insets::All(kOpenListMargin).Shrink(layer.LocalRect());
    if (const auto* marked = Object().GetInParents<DropdownRoom>()) {
        const Rectangle& area = Rectangle::Of(marked->Object());
        // Goes by way of screen space, as the marked area and the popup need not share a scale or
        // an origin.
        const Rect shown = area.LocalToScreen(marked->Margins.Shrink(area.LocalRect()));
        room = room.Intersection({layer.ScreenToLocal(shown.Min), layer.ScreenToLocal(shown.Max)});
    }
    return room;
}

void Dropdown::PlaceList() {
    SceneObject& list = *list_;
    const Rectangle& layer = Rectangle::Of(*popup_);
    const Rect room = ListRoom();
    placedBeside_ = Area().ScreenRect();
    const Rect box{layer.ScreenToLocal(placedBeside_.Min), layer.ScreenToLocal(placedBeside_.Max)};

    ScrollView& scroll = *list.Get<ScrollView>();
    // A first, provisional placement: with the box's width and the room's full height, the layout
    // yields the sizes measured below.
    Rectangle& area = Rectangle::Of(list).Place(kCentre, {0, 0}, {box.Width(), room.Height()});
    ForceLayout(list);
    // What the list needs around its viewport, such as borders.
    const float frame = area.Height() - scroll.Viewport().Height();
    const float content = scroll.Content->Height();
    const float wanted = content + frame;
    const float rowHeight = content / static_cast<float>(OptionCount());
    // Past the hidden first child, the rows start below the content's own padding.
    const Rectangle* first =
        scroll.Content->Object().ChildCount() > 1 ? &Rectangle::Of(*scroll.Content->Object().Children()[1]) : nullptr;
    const float rowPitch = first ? first->Height() : rowHeight;
    // What the rows leave over: a content height of 176 with four rows of 40 gives 16.
    const float padding = std::max(content - rowPitch * static_cast<float>(OptionCount()), 0.0f);
    const float topPadding = first ? std::max(layer.ScreenToLocal(scroll.Content->ScreenRect().Max).y -
                                                  layer.ScreenToLocal(first->ScreenRect().Max).y,
                                              0.0f)
                                   : 0;

    const float below = box.Min.y - room.Min.y;
    const float above = room.Max.y - box.Max.y;
    float height = wanted;
    float middle = 0;
    int shown = OptionCount();
    // Below the box is preferred, then above; both need the full height. Screen y grows upwards
    // here, so below lies between the room's Min and the box's Min.
    if (wanted <= below) {
        middle = box.Min.y - height / 2;
    } else if (wanted <= above) {
        middle = box.Max.y + height / 2;
    } else {
        // Only whole options show, and at least one.
        const float rows = std::floor((room.Height() - frame) / rowPitch);
        shown = std::clamp(static_cast<int>(rows), 1, OptionCount());
        // With a room of 250, a frame of 10 and a pitch of 40, 6 of 10 options show and the height
        // is 250. The padding counts only when all options show.
        height = frame + rowPitch * static_cast<float>(shown) + (shown == OptionCount() ? padding : 0);
        middle = std::clamp(box.Centre().y, room.Min.y + height / 2, std::max(room.Max.y - height / 2, room.Min.y));
    }
    area.Place(kCentre, {box.Centre().x, middle}, {box.Width(), height});
    ForceLayout(list);
    // With everything in view, or no option chosen, there is nothing to scroll to.
    if (shown == OptionCount() || value_ >= OptionCount()) return;
    // Puts the choice near the middle: with 10 options, 5 shown and value 6, the top row is 4.
    // Value 9 would give 7, which is held at 5 so that the last rows fill the list.
    const int top = std::clamp(value_ - (shown - 1) / 2, 0, OptionCount() - shown);
    // Skipping the top padding lines the viewport up with a row's edge: padding 8, pitch 40 and
    // top row 4 give 168.
    scroll.SetOffset({0, topPadding + static_cast<float>(top) * rowPitch});
}

void Dropdown::Choose(int index) {
    // Closing first means that handlers of OnValueChanged find the list closed, and may set new
    // options or open it again.
    Close();
    SetValue(index);
}

}  // namespace tavo::ui
