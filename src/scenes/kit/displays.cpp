/*
 * Builds the widgets that show text and pictures. Nearly all of them are put together from the
 * label, the icon and the stretched picture defined here, and every label gets its look from one
 * table of styles. The colour also depends on the nearest Ground above the label, so the same
 * widget can stand on wood or on parchment. That is looked up while the label is being built, when
 * its parents already exist.
 */
#include "scenes/kit/displays.h"

#include "engine/ui/layout/layout_item.h"
#include "engine/ui/text/text.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/parts.h"

namespace tavo::kit {
namespace {

// How a style is drawn, with one colour for each kind of ground.
struct TextLook {
    ui::Typeface Face;
    float Size;
    Color OnDark;
    Color OnLight;
    // 0 means no outline.
    float Outline = 0;
};

TextLook LookOf(Style style) {
    using enum ui::Typeface;
    using namespace theme;
    switch (style) {
        case Style::Heading: return {Heading, 18, kGold, kRedInk};
        case Style::Strong: return {Bold, 15, kCream, kInk};
        case Style::Body: return {Body, 14, kCream, kInk};
        case Style::Caption: return {Body, kSmallestText, kSand, kFadedInk};
        // The outlined styles have the same colour twice, as their outline sets them off from
        // either ground.
        case Style::Display: return {Heading, 34, kGold, kGold, 2.2f};
        case Style::Title: return {Heading, 20, kCream, kCream, 1.4f};
        case Style::Hud: return {Bold, 16, kWhite, kWhite, 1.3f};
        // Leaves the switch for the return below it, which thus also serves a value outside the
        // enum.
        case Style::HudSmall: break;
    }
    return {Bold, kSmallestText, kWhite, kWhite, 1.2f};
}

void DressText(ui::Text& text, Style style) {
    const TextLook look = LookOf(style);
    // With no Ground among the parents the text counts as being on dark. A Ground changed later
    // does not recolour a text that is already dressed.
    const auto* ground = text.Object().GetInParents<Ground>();
    const bool light = ground && ground->Light;
    text.SetFace(look.Face);
    text.SetSize(look.Size);
    text.SetColor(light ? look.OnLight : look.OnDark);
    if (look.Outline > 0) {
        text.OutlineColor = theme::kOutline;
        text.OutlineWidth = look.Outline;
    }
    // Just plain text on a light ground goes without a shadow: Body on parchment has none, while
    // Title there keeps it for its outline of 1.4.
    if (look.Outline > 0 || !light) text.ShadowColor = theme::kOutline.WithAlpha(0.7f);
}

}  // namespace

Node Label(std::string name, std::string text, Style style) {
    return Node(std::move(name)).With<ui::Text>([text = std::move(text), style](ui::Text& label) {
        DressText(label, style);
        label.SetText(text);
    });
}

Node Icon(std::string name, std::string icon, float size) {
    return Art(std::move(name), std::move(icon)).Size(size).With<ui::Image>([](ui::Image& image) {
        // The picture is fitted whole into its box, and touches pass through it to the button or
        // row that it decorates.
        image.Fit = ui::ImageFit::Contain;
        image.TakesTouches = false;
    });
}

Node Art(std::string name, std::string icon) {
    return Node(std::move(name)).With<ui::Image>([icon = std::move(icon)](ui::Image& image) {
        // An empty name leaves the image without a sprite, for a plain rectangle or a picture set
        // by code.
        if (!icon.empty()) image.SetSprite(IconSprite(icon));
    });
}

Node Ribbon(std::string name, std::string text) {
    // The 8 at the bottom centres the title in the upper 38 of the 46, which is 4 above the
    // ribbon's middle.
    return Art(std::move(name), "skin/ribbon")
        .Height(46)
        .With<ui::RowLayout>()
        .Pad({50, 0, 50, 8})
        .Centred()
        .Add({Label("Text", std::move(text), Style::Title).OneLine().Centred()});
}

Node SectionTitle(std::string name, std::string text) {
    // Both rules grow alike and share the room that the text leaves, so the heading stays in the
    // middle.
    return Row(std::move(name),
        {Divider().Grow(), Label("Text", std::move(text), Style::Heading).OneLine(), Divider().Grow()});
}

Node Badge(std::string name, std::string text) {
    constexpr float kSide = 22;
    const auto keepRound = [](SceneObject& object) {
        // A text at least 11 wide plus the padding of 5.5 on each side makes 22, the badge's
        // height, so a single digit sits in a circle and a longer count widens it. The step runs
        // after Add, as it needs "Text" to exist.
        object.Find("Text")->GetOrAdd<ui::LayoutItem>().SetMin(ui::Axis::Horizontal, kSide / 2);
    };
    return Decor(std::move(name), "skin/badge")
        .At(ui::kTopRight, {5, 5})
        .Height(kSide)
        .With<ui::RowLayout>()
        .Pad(kSide / 4, 0)
        .Centred()
        .Add({Label("Text", std::move(text), Style::HudSmall).OneLine().Centred()})
        .Do(keepRound);
}

Node ProgressBar(std::string name, Color color, float amount, std::string text) {
    // The inset leaves a border of 2.5, so the fill is 15 high in a track of 20. The text spans
    // the whole track and does not move with the amount.
    const Node fill = Decor("Fill", "skin/fill", ui::Insets::All(2.5f)).Tint(color);
    return Art(std::move(name), "skin/track")
        .Height(20)
        .Do(Greedy(ui::Axis::Horizontal, 40, 120))
        .Add({fill.With<ui::Image>([amount](ui::Image& image) { image.FillAmount = amount; }),
            Label("Text", std::move(text), Style::HudSmall).OneLine().Centred().Fill()});
}

Node ItemSlot(std::string name, std::string icon, float size, std::string text) {
    const Node amount = Label("Text", std::move(text), Style::HudSmall).OneLine().Align(ui::kBottomRight);
    // The icon covers 72% of the slot, about 40 of the usual 56, and the amount is drawn over it.
    return Art(std::move(name), "skin/slot")
        .Size(size)
        .Add({Icon("Icon", std::move(icon)).Fill(Vector2(0.14f), Vector2(0.86f)), amount.Fill({2, 2, 6, 4})});
}

Node PriceTag(std::string name, std::string icon, std::string text) {
    return Row(
        std::move(name), {Icon("Icon", std::move(icon), 24), Label("Text", std::move(text), Style::Strong).OneLine()})
        .Gap(theme::kSmallGap);
}

Node StatLine(std::string name, std::string title, std::string value) {
    // The title grows and so pushes the value to the right end.
    return Row(std::move(name), {Label("Title", std::move(title)).Grow(),
                                    Label("Value", std::move(value), Style::Strong).Align(ui::kMiddleRight)});
}

}  // namespace tavo::kit
