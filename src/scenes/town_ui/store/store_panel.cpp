/*
 * Builds the shop, which offers two rewards for watching a video. An OfferLook holds what differs
 * between the two, and AdOffer makes a card from it: OfferStage with the picture at the top, the
 * amount over the foot of that, and a plate at the bottom that says what a tap does. StorePanel
 * binds the cards to the layout's widgets and sets them side by side in landscape or one above the
 * other in portrait.
 */
#include "scenes/town_ui/store/store_panel.h"

#include "core/promotion/ads_manager.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/layout/stack_layout.h"
#include "town_ui/widgets/loading_rotator.h"

namespace tavo {
namespace {

using namespace kit;

struct OfferLook {
    const char* Name;
    // Names the label for the amount within the card. StorePanel binds that label by the same
    // name, so both take it from here.
    const char* ValueName;
    const char* Title;
    const char* Picture;
    // The cloth colours the stage itself, the light its rays and glow.
    Color Cloth;
    Color Light;
};

constexpr OfferLook kCoinOffer{
    "CoinAd", "CoinValue", "Chest of coins", "store/coin_chest", Color::Hex(0xB8561C), Color::Hex(0xFFE08A)};
constexpr OfferLook kDiamondOffer{
    "DiamondAd", "DiamondValue", "Bag of diamonds", "store/diamond_bag", Color::Hex(0x3A48B0), Color::Hex(0x9FE4FF)};
constexpr float kOfferRim = 8;

/// The reward before turning rays.
Node OfferStage(const OfferLook& look) {
    constexpr float kDegreesPerSecond = -10;
    const Node rays = Art("Rays", "forge/rays")
                          .Tint(look.Light.WithAlpha(0.55f))
                          .Size(380)
                          .With<LoadingRotator>([](LoadingRotator& rotator) { rotator.speed = kDegreesPerSecond; });
    // The rays are 380 across and turn, so they are clipped to just inside the stage. The frame
    // comes after them and covers the edge of the clip.
    const Node light = Group("Light", {rays, Art("Glow", "skin/glow").Tint(look.Light).Size(210)}).Fill(3).Clip();
    return Art("Stage", "skin/rounded")
        .Tint(look.Cloth)
        .Add({
            light,
            Art("Frame", "skin/portrait_frame").Fill(-2),
            Icon("Picture", look.Picture).Fill({10, 34, 10, 36}),
            Label("Title", look.Title, Style::Title).TextSize(18).OneLine().Centred().Height(26).Dock(ui::kTop, 7),
        });
}

/// The whole card is the button.
Node AdOffer(const TownLayout& layout, const OfferLook& look) {
    const auto atFoot = [](const Node& plate) { return plate.Height(theme::kTouch).Dock(ui::kBottom, kOfferRim); };
    const auto plate = [&](std::string name, std::string sprite, std::string icon, const Node& text) {
        return atFoot(Art(std::move(name), std::move(sprite)).With<ui::RowLayout>().Pad({6, 0, 6, 4}).Gap(6).Centred())
            .Add({Icon("Icon", std::move(icon), 26), text.OneLine()});
    };
    // The plate with a rim below and above it, which is where the stage ends. The amount stands 4
    // higher and so lies over the stage.
    constexpr float kStageFoot = theme::kTouch + 2 * kOfferRim;
    const Node value = Label(look.ValueName, "", Style::Hud).TextSize(26).OneLine().Centred();
    // Both plates have the same place. The grey one comes later, so showing it is enough to cover
    // the green one, which need not be hidden.
    return Group(look.Name,
        {
            OfferStage(look).Fill({kOfferRim, kOfferRim, kOfferRim, kStageFoot}),
            value.Size(160, 34).At(ui::kBottom, {0, kStageFoot + 4}),
            plate("Watch", "skin/button_green", "play_ad", Label("Text", "Watch a video", Style::Hud)),
            plate("UnavailablePanel", "skin/button_grey", "clock", Label("UnavailableText", "", Style::Hud)).Hidden(),
        })
        .On(Backing::Card)
        .Tappable()
        .With<ui::Button>([](ui::Button& button) { button.DisabledShade = Color(0.75f, 0.75f, 0.75f); })
        .Fade()
        .Expand()
        .Bind(layout.Town.Manager<AdsManager>().AdButtons);
}

}  // namespace

Node StorePanel(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    // The widgets bound here belong to one orientation. AdOffer also binds its card to the
    // AdButtons of the AdsManager, which the two orientations share: two offers in two layouts
    // make four cards there.
    const Nodes offers{
        AdOffer(layout, kCoinOffer)
            .Bind(widgets.CoinAdButton)
            .Bind(widgets.CoinButtons)
            .Bind(widgets.CoinValues, kCoinOffer.ValueName),
        AdOffer(layout, kDiamondOffer)
            .Bind(widgets.DiamondAdButton)
            .Bind(widgets.DiamondButtons)
            .Bind(widgets.DiamondValues, kDiamondOffer.ValueName),
    };
    const Nodes content{
        (layout.Landscape ? Row("Offers", offers) : Column("Offers", offers)).Expand(),
        Label("Terms", "Watch to the end, and the reward is yours for free.", Style::Caption).TextSize(13).Centred(),
    };
    const Vector2 size = layout.Landscape ? Vector2(490, 344) : Vector2(350, 620);
    return layout.MainPanel("StorePanel", GamePanel::StorePanel, "Shop", size, content).Bind(widgets.StorePanel);
}

}  // namespace tavo
