/*
 * Puts single controls on a test canvas and works them as a player would, with touches, keys and
 * typed text, then compares what they show with what they report to their listeners. Show builds
 * the control and steps once, so it is laid out before it is touched. Input that is injected
 * directly takes effect at the next Step.
 */
#include "engine/input/input.h"
#include "tests/scenes/kit/kit_test.h"

namespace tavo::test {
namespace {

using ControlsTest = KitTest;
using testing::ElementsAre;

TEST_F(ControlsTest, AButtonLooksPressedAndDisabledAndRecovers) {
    auto& button = Show<ui::Button>(kit::TextButton("Go", "Go").Width(100).Fade());
    const SpritePtr green = button.Face->GetSprite();
    Input::Inject(TouchEvent{.Position = player.PointOf("Go")});
    Step();
    EXPECT_NE(button.Face->Shade, kWhite);
    EXPECT_LT(button.Object().LocalScale().x, 1);

    int clicks = 0;
    button.OnClick.Add([&clicks] { ++clicks; });
    // Disabled while the finger is still down, so the release that follows lands on the button and
    // yet mustn't count as a click.
    button.Object().Get<ui::FadeGroup>()->Interactable = false;
    Input::Inject(TouchEvent{.Phase = TouchPhase::Up, .Position = player.PointOf("Go")});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(button.Face->GetSprite(), green);

    button.Object().Get<ui::FadeGroup>()->Interactable = true;
    Step();
    EXPECT_EQ(button.Face->GetSprite(), green);
    EXPECT_EQ(button.Face->Shade, kWhite);
    EXPECT_EQ(button.Object().LocalScale().x, 1);
}

TEST_F(ControlsTest, ExactlyOneTabIsOn) {
    auto& group = Show<ui::ToggleGroup>(
        kit::TabBar("Tabs", {kit::TabToggle("A", "A"), kit::TabToggle("B", "B")}).At(ui::kCentre).Width(200));
    std::vector<std::string> changes;
    // The listeners come after the bar is built, so the first choice of A isn't recorded. Tapping
    // A while it is on changes nothing, the first tap on B turns A off before B on, and the second
    // tap on B is ignored.
    for (const auto& tab : group.Members()) {
        tab->OnValueChanged.Add(
            [&changes, tab](bool on) { changes.push_back(tab->Object().Name() + (on ? "+" : "-")); });
    }
    for (const char* tab : {"A", "B", "B"}) player.Tap(tab);
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
}

TEST_F(ControlsTest, TypingObeysTheContentTypeTheLimitAndTheValidator) {
    using enum ui::ContentType;
    auto& input = Show<ui::TextInput>(kit::InputBox("Input", "", Standard, 6).Width(200));
    input.Validate = [](const std::string&, size_t, char32_t character) { return character != '9'; };
    // The limit of 6 counts characters, not bytes: from "añ\n9€bcdefg" the line break and the
    // refused 9 drop out, and a, ñ, €, b, c and d fill the box with 9 bytes. A byte that isn't
    // valid UTF-8 becomes U+FFFD. An integer keeps a minus just at its start, a decimal its first
    // point and an email its first @.
    const std::tuple<ui::ContentType, const char*, const char*> cases[] = {
        {Standard, "añ\n9€bcdefg", "añ€bcd"}, {Standard, "a\xFF", "a\uFFFD"}, {Integer, "-1-2.x3", "-123"},
        {Decimal, "1.2.3", "1.23"},           {Alphanumeric, "a é_1", "a1"},  {Email, "a @b@c", "a@bc"},
    };
    for (const auto& [content, typed, kept] : cases) {
        input.Content = content;
        player.Fill("Input", typed);
        EXPECT_EQ(input.GetText(), kept);
    }
}

TEST_F(ControlsTest, TheCaretMovesByCharactersAndAPasswordStaysHidden) {
    auto& input = Show<ui::TextInput>(kit::InputBox("Input", "", ui::ContentType::Password).Width(200));
    std::vector<std::string> submitted;
    input.OnSubmit.Add([&submitted](const std::string& text) { submitted.push_back(text); });
    player.Fill("Input", "é€z");
    // Left puts the caret before the z and Backspace removes the €. After Home, the second
    // Backspace has nothing to remove and Delete takes the é, so "z" is left and ü goes in front
    // of it.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) player.Press(key);
    player.Type("ü");
    EXPECT_EQ(player.Reads("Input"), "••");
    player.Press(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("üz"));
    EXPECT_EQ(Input::TextFocus(), nullptr);
}

TEST_F(ControlsTest, AListenerMayRewriteTheTextBeingTyped) {
    auto& input = Show<ui::TextInput>(kit::InputBox("Input").Width(200));
    // The text shrinks while the input is still reporting the change, so the caret has to follow
    // it: "12" remains, and Backspace then takes the 2.
    input.OnValueChanged.Add([&input](const std::string& text) { input.SetText(text.substr(0, 2)); });
    player.Fill("Input", "12345");
    player.Press(Key::Backspace);
    EXPECT_EQ(input.GetText(), "1");
}

TEST_F(ControlsTest, AnUnsetDropdownReportsAnyChoiceButThatOfADisabledRow) {
    auto& dropdown = Show<ui::Dropdown>(kit::DropdownBox("Box", {"Oak", "Ash"}).Width(200));
    std::vector<int> choices;
    dropdown.OnValueChanged.Add([&choices](int index) { choices.push_back(index); });
    // Sibling 1 is the row of item 0, so Oak can be chosen and Ash can't. The tap on Ash neither
    // reports nor closes the list, which is why Oak can be tapped without opening the box again.
    dropdown.PrepareRow = [](SceneObject& row) { row.Get<ui::Toggle>()->SetInteractable(row.SiblingIndex() == 1); };
    dropdown.Unset();
    EXPECT_EQ(player.Reads("Box"), "");

    player.Tap("Box");
    player.TapAt(player.PointOf("Item 1"));
    player.TapText("Oak");
    EXPECT_THAT(choices, ElementsAre(0));

    player.Tap("Box");
    player.TapAt({5, 5});
    EXPECT_FALSE(dropdown.IsOpen());
    player.Tap("Box");
    // Destroyed while its list is open: the list has to go with the box, leaving the canvas empty.
    dropdown.Object().Destroy();
    Step(2);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(ControlsTest, ASliderLeavesUprightSwipesToItsPage) {
    Ref<ui::Slider> slider;
    auto& page = Show<ui::ScrollView>(
        kit::Scroller("Page", {kit::SliderBar("Slider", 0, 4).Bind(slider), kit::Group("Rest").Height(900)}).Size(300));
    player.Tap("Slider");
    EXPECT_EQ(slider->Value(), 2);
    // The drag is mostly upright, so the page takes it. The 20 to the left would have moved the
    // slider off 2 had it followed the finger.
    player.Drag("Slider", {-20, 60});
    EXPECT_EQ(slider->Value(), 2);
    EXPECT_GT(page.Offset().y, 0);
}

}  // namespace
}  // namespace tavo::test
