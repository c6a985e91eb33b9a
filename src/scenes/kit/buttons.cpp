/*
 * Builds the kit's buttons and tabs by layering steps on a plain picture: a sprite chosen by shape
 * and hue, a touch area widened to the full target, an optional row of icon and text, then the
 * button or toggle that operates it. The steps are stored in the node and run when it is built, so
 * their order in a chain matters. Captions are put on dark ground whatever surrounds the button.
 */
#include "scenes/kit/containers.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/displays.h"
#include "scenes/kit/parts.h"

namespace tavo::kit {
namespace {

constexpr float kTabHeight = 42;

// The names are indexed by the value of the hue, so they must stay in the order of the Hue enum; a
// value past the end makes at() throw. Shape "round" with index 2 gives "skin/round_gold".
std::string HueSprite(std::string_view shape, Hue hue) {
    constexpr std::array kNames = {"green", "red", "gold", "blue", "violet", "wood", "grey"};
    return fmt::format("skin/{}_{}", shape, kNames.at(static_cast<size_t>(hue)));
}

/// Makes up, around the picture, what its size lacks of a full touch target.
void WidenTouch(ui::Image& image) {
    // A side with no asked size is 0 here, and `sized` then cancels its margin, as the layout will
    // decide that length. A side of 42 gets (kTouch - 42) / 2 at each end, and one larger than the
    // target gets nothing.
    const Vector2 size = image.Area().AskedSize();
    const Vector2 sized(glm::greaterThan(size, Vector2(0)));
    image.TouchMargin = glm::max(theme::kTouch - size, 0.0f) / 2.0f * sized;
}

/// A picture with a line of an icon and a text on it, either of which may be left out.
Node Captioned(const Node& face, std::string text, std::string icon, float iconSize) {
    Nodes parts;
    // The label is made even for an empty text, so code can fill it later. It still takes part in
    // the row, hence the smaller gap beside a lone icon.
    const bool iconOnly = text.empty() && !icon.empty();
    if (!icon.empty()) parts.push_back(Icon("Icon", std::move(icon), iconSize));
    parts.push_back(Label("Text", std::move(text), Style::Hud).OneLine().Centred());
    return face.With<ui::Image>(WidenTouch)
        .With<Ground>([](Ground& ground) { ground.Light = false; })
        .With<ui::RowLayout>()
        .Gap(iconOnly ? 2 : 5)
        .Centred()
        .Add(std::move(parts));
}

Node Pressable(const Node& face, std::string_view shape) {
    return face.Tappable().With<ui::Button>(
        [sprite = HueSprite(shape, Hue::Grey)](ui::Button& button) { button.DisabledSprite = ui::FindSprite(sprite); });
}

Node TabFace(std::string name) {
    return Art(std::move(name), "skin/tab_inactive").Height(kTabHeight);
}

}  // namespace

Node TextButton(std::string name, std::string text, Hue hue, std::string icon) {
    const Node face = Art(std::move(name), HueSprite("button", hue)).Height(theme::kTouch);
    const auto pad = [](ui::RowLayout& row) {
        // A narrow button gives its room to the caption.
        const float width = row.Area().AskedSize().x;
        const float side = width > 0 ? 6 : 11;
        row.SetPadding({side, 0, side, 4});
    };
    return Pressable(Captioned(face, std::move(text), std::move(icon), 24), "button").With<ui::RowLayout>(pad);
}

Node IconButton(std::string name, std::string icon, Hue hue, float size) {
    // The icon takes 62% of the face and its middle is at 53% of the height, a little above the
    // centre.
    const Node picture = Icon("Icon", std::move(icon)).Fill({0.19f, 0.22f}, {0.81f, 0.84f});
    const Node face = Art(std::move(name), HueSprite("round", hue)).Size(size).With<ui::Image>(WidenTouch);
    return Pressable(face.Add({picture}), "round");
}

Node MenuButton(std::string name, std::string icon, std::string text, Hue hue, float size) {
    // The caption hangs this far below the face, and a tap there is a tap on the button too.
    constexpr float kCaptionHang = 4;
    // Half the hang is added at both ends and the area is then moved down by the same half, so its
    // top stays put and its bottom drops by 4. This has to follow IconButton, whose WidenTouch
    // assigns the margin and would undo the addition.
    return IconButton(std::move(name), std::move(icon), hue, size)
        .With<ui::Image>([](ui::Image& face) { face.TouchMargin.y += kCaptionHang / 2; })
        .TouchShift({0, -kCaptionHang / 2})
        .Add({Label("Text", std::move(text), Style::HudSmall).Centred().At(ui::kBottom, {0, -kCaptionHang})});
}

Node TabBar(std::string name, Nodes tabs) {
    return Row(std::move(name), std::move(tabs))
        .Gap(2)
        .Equal()
        .Add({Art("Rule").Tint(theme::kTrim).Height(2).Dock(ui::kBottom).Untouchable()})
        .With<ui::ToggleGroup>([](ui::ToggleGroup& group) {
            // This step comes after the tabs are added, since it needs the group's members. The
            // first is switched on without notice, so no handler runs during building.
            if (const auto members = group.Members(); !members.empty()) members.front()->SetOnWithoutNotify(true);
        });
}

Node TabToggle(std::string name, std::string text, std::string icon) {
    return Owned<ui::Toggle>(std::move(name), [=](ui::Toggle& toggle) {
        // The active picture covers the inactive one while the toggle is on. It is added before
        // the caption, which therefore lies on top of it.
        const Node chosen = Decor("Chosen", "skin/tab_active").Bind(toggle.ShownWhenOn);
        return Captioned(TabFace("").Add({chosen}), text, icon, 24).Pad({6, 4, 6, 0}).TextSize(15);
    });
}

Node TabButton(std::string name, std::string text, std::string icon) {
    return Captioned(TabFace(std::move(name)), std::move(text), std::move(icon), 24)
        .Pad({6, 4, 6, 0})
        .TextSize(15)
        .Tappable()
        .With<ui::Button>([](ui::Button& button) {
            // Being disabled means being chosen here, so the button takes the active tab's
            // picture, not a grey one as in Pressable.
            button.DisabledSprite = TabSprite(true);
            button.DisabledShade = kWhite;
            button.PressDepth = 0;
        });
}

SpritePtr TabSprite(bool chosen) {
    return ui::FindSprite(chosen ? "skin/tab_active" : "skin/tab_inactive");
}

}  // namespace tavo::kit
