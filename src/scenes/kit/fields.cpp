/*
 * Builds the widgets that hold a value: check box, switch, slider, drop-down and text input. Each
 * wraps its parts in an owning control, sets up that control first, then returns the nodes and
 * binds them to it, so the control can show, hide or move them as its value changes. The builders
 * run when the node is built, after the function has returned, so they keep copies of the
 * arguments. Rows and boxes are shared, which keeps touch areas and text colours alike.
 */
#include "engine/ui/controls/scroll_view.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/displays.h"
#include "scenes/kit/parts.h"

namespace tavo::kit {
namespace {

constexpr float kKnobSize = 30;
// Lower than a touch target; FieldBox makes up the difference with its touch margin.
constexpr float kFieldHeight = 44;
constexpr float kFieldPadding = 12;
/// The wood and the gold line around an open drop-down list.
constexpr float kListFrame = 6;

/// A row of touch height that takes touches all over.
Node TouchRow(Nodes children) {
    return Row("", std::move(children)).Height(theme::kTouch).Do(CatchTouches);
}

/// The parchment box of a text input or a drop-down.
Node FieldBox() {
    // Half of what the height lacks is added above and half below. The light Ground makes the
    // labels inside choose their ink colours.
    return Art("", "skin/input")
        .Height(kFieldHeight)
        .Do(Greedy(ui::Axis::Horizontal, 64, 140))
        .With<ui::Image>([](ui::Image& image) { image.TouchMargin.y = (theme::kTouch - kFieldHeight) / 2; })
        .With<Ground>([](Ground& ground) { ground.Light = true; });
}

// Serves both the closed box and the rows of its list, so an option looks the same in either.
// DropdownBox binds to the names "Icon" and "Text".
Node OptionParts(const Node& row) {
    return row.With<ui::RowLayout>()
        .Gap(6)
        .Align(ui::kMiddleLeft)
        .Add({
            Icon("Icon", "", 36),
            Label("Text", "", Style::Strong).OneLine().Grow(),
        });
}

Node OptionRow() {
    return Owned<ui::Toggle>("Item", [](ui::Toggle& toggle) {
        toggle.DisabledShade = kWhite.WithAlpha(0.35f);
        // Added ahead of the icon and the text, so the highlight lies beneath them.
        const Node chosen = Decor("Chosen", "skin/rounded", ui::Insets::All(2)).Tint(theme::kTrim.WithAlpha(0.45f));
        return OptionParts(Node("").Do(CatchTouches).Height(theme::kTouch).Add({chosen.Bind(toggle.ShownWhenOn)}))
            .Pad(theme::kGap, 0);
    });
}

}  // namespace

Node CheckBox(std::string name, std::string text, bool on) {
    return Owned<ui::Toggle>(std::move(name), [=](ui::Toggle& toggle) {
        // Set without notice, so building the box does not run handlers as if the player had
        // tapped it.
        toggle.SetOnWithoutNotify(on);
        const Node mark = Icon("Checkmark", "check", 26).Bind(toggle.ShownWhenOn);
        return TouchRow({Icon("Box", "skin/checkbox", 32).Add({mark}), Label("Text", text)});
    });
}

Node SwitchRow(std::string name, std::string text, bool on) {
    return Owned<ui::Toggle>(std::move(name), [=](ui::Toggle& toggle) {
        toggle.SetOnWithoutNotify(on);
        // Nothing slides: the knob is used twice, once inside the lit fill at the right and once
        // at the left, and the toggle shows one or the other. The fill ends 3 short of the track,
        // so the right knob's offset of 4 puts it 1 past the end, just as -1 does on the left.
        const Node knob = Icon("Knob", "skin/knob", kKnobSize);
        const Node lit = Decor("On", "skin/fill", ui::Insets::All(3)).Tint(theme::kGreen).Bind(toggle.ShownWhenOn);
        const auto round = [](ui::Image& image) { image.BorderScale = 2; };
        return TouchRow({
            Label("Text", text, Style::Strong).Grow(),
            Art("Switch", "skin/track")
                .Size(56, 26)
                .With<ui::Image>(round)
                .Add({
                    lit.With<ui::Image>(round).Add({knob.At(ui::kMiddleRight, {4, 0})}),
                    knob.At(ui::kMiddleLeft, {-1, 0}).Bind(toggle.ShownWhenOff),
                }),
        });
    });
}

Node SliderBar(std::string name, float min, float max, bool wholeNumbers) {
    return Owned<ui::Slider>(std::move(name), [=](ui::Slider& slider) {
        slider.WholeNumbers = wholeNumbers;
        slider.SetRange(min, max);
        // A lane is a strip of fixed height, centred vertically and stretched between equal side
        // margins.
        const auto lane = [](const Node& node, float height, float margin) {
            return node.Height(height).Fill(ui::kMiddleLeft, ui::kMiddleRight, ui::Insets::Symmetric(margin, 0));
        };
        // The three lanes fit each other. The fill lies 2.5 inside the track on all sides: (16 -
        // 11) / 2 in height and 6.5 - 4 at the ends. The rail is shorter by half a knob at each
        // end, so in a slider 160 wide the handle's centre runs from 15 to 145 and the knob never
        // leaves the row.
        return Node("")
            .Do(CatchTouches)
            .Height(theme::kTouch)
            .Do(Greedy(ui::Axis::Horizontal, 96, 160))
            .Add({
                lane(Art("Track", "skin/track"), 16, 4),
                lane(Group("Fill Area", {Decor("Fill", "skin/fill").Tint(theme::kGold).Bind(slider.Fill)}), 11, 6.5f),
                lane(Group("Rail", {Icon("Handle", "skin/knob", kKnobSize).Bind(slider.Handle)}), 1, kKnobSize / 2),
            });
    });
}

Node DropdownBox(std::string name, std::vector<std::string> options) {
    return Owned<ui::Dropdown>(std::move(name), [options = std::move(options)](ui::Dropdown& dropdown) {
        for (const std::string& option : options) dropdown.AddOption({.Text = option});
        // The row and the list are handed over as templates and are not children of the closed
        // box.
        dropdown.RowTemplate = OptionRow().Template();
        // The steps after the backing adapt it to this list: another sprite, and a viewport inset
        // of 6 in place of the 3 that ScrollFrame uses.
        dropdown.ListTemplate = Scroller("List")
                                    .Gap(0)
                                    .On(Backing::Parchment)
                                    .With<ui::Image>([](ui::Image& sheet) { sheet.SetSprite("skin/list"); })
                                    .With<ui::ScrollView>([](ui::ScrollView& scroll) {
                                        // Scrolled options are cut where the parchment starts, not over the frame.
                                        scroll.Viewport().Stretch(ui::Insets::All(kListFrame));
                                    })
                                    .Template();
        // The arrow is added after the growing caption, which pushes it to the right end.
        return OptionParts(FieldBox())
            .Pad(kFieldPadding, 0)
            .Add({Icon("Arrow", "arrow_down", 20).Tint(theme::kTrim)})
            .Bind(dropdown.CaptionText, "Text")
            .Bind(dropdown.CaptionImage, "Icon");
    });
}

Node InputBox(std::string name, std::string placeholder, ui::ContentType content, int characterLimit) {
    return Owned<ui::TextInput>(std::move(name), [=](ui::TextInput& input) {
        input.Content = content;
        input.CharacterLimit = characterLimit;
        // White leaves the box unshaded while it is held, unlike a button.
        input.PressedShade = kWhite;
        // The caret is made a child of the text label below, so it shifts along with the text.
        const Node caret = Decor("Caret", "").Tint(theme::kInk).At(ui::kCentre).Size(1.5f, 18).Bind(input.Caret);
        // Without wrapping the text stays on one line and may outgrow the box; the clipping "Text
        // Area" cuts it off 12 from each side.
        const Node text =
            Label("Text", "", Style::Strong).With<ui::Text>([](ui::Text& label) { label.SetWrap(false); });
        return FieldBox().Add({
            Decor("Focus", "skin/focus").Bind(input.FocusLook),
            Group("Text Area")
                .Fill(ui::Insets::Symmetric(kFieldPadding, 2))
                .Clip()
                .Add({
                    Label("Placeholder", placeholder).OneLine().Tint(theme::kFadedInk).Bind(input.Placeholder),
                    text.Bind(input.Label).Add({caret}),
                }),
        });
    });
}

}  // namespace tavo::kit
