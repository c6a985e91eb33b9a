/*
 * Builds the HUD's buttons as a tree of nodes: large ones along the lower edge, two small ones
 * down the right side, and the arena's way back. TownButtons makes them, dresses those for build,
 * crafting, quests, market, shop and settings with PanelButton, places them through MenuRow or its
 * own side helper, and ties them to references in layout.Widgets. Count badges, the market's lock,
 * the social drawer and the arena bar start hidden and are bound, so that other code can reach
 * them. The finished nodes go back to the caller, which puts them on the screen.
 */
#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "engine/ui/sprites/sprite_library.h"
#include "scenes/town_ui/hud/hud.h"
#include "town_ui/widgets/hud_cover.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kEdge = theme::kSafeMargin;
constexpr float kCaptionDrop = 4;  ///< How far a caption hangs below its button.
constexpr float kSideButton = 44;
// Leaves 8 dp between two side buttons of 44 dp.
constexpr float kSidePitch = 52;

/// The row of large buttons along the bottom of the map.
struct MenuRow {
    bool Landscape;

    // In portrait all six buttons share the row: five steps of 65 dp and one button of 52 dp span
    // 377 dp.
    float Size() const { return Landscape ? 60 : 52; }

    /// In landscape the row starts in the left corner; in portrait its six places are centred.
    Node Place(const Node& button, int place) const {
        // Halfway between places 0 and 5, so that the offsets balance: place 0 stands at -162.5 dp
        // and place 5 at 162.5 dp. Another place would need a new middle.
        constexpr float kMiddlePlace = 2.5f;
        const auto index = static_cast<float>(place);
        // Steps of 68 dp leave 8 dp between buttons of 60 dp. The extra height of kCaptionDrop
        // keeps the hanging captions clear of the edge.
        if (Landscape) return button.At(ui::kBottomLeft, {kEdge + 2 + index * 68, kEdge + kCaptionDrop});
        return button.At(ui::kBottom, {(index - kMiddlePlace) * 65, kEdge + 1});
    }
};

/// The button of an open panel turns gold, and its icon fades.
Node PanelButton(const TownLayout& layout, const Node& button, GamePanel panel) {
    // The gold look hangs on the control's disabled state, and the white shade leaves the sprite's
    // own colours as they are.
    return button.Inside("Icon", Edit().Fade())
        .OnClick(layout.Switch(panel))
        .Silent()
        .With<ui::Button>([](ui::Button& control) {
            control.DisabledSprite = ui::FindSprite("skin/round_gold");
            control.DisabledShade = kWhite;
        });
}

// Binds both the badge, to show or hide it, and its "Text" child, to write the number.
Node CountBadge(Ref<ui::Rectangle>& badge, Ref<ui::Text>& count) {
    return Badge("Notification").Hidden().Bind(badge).Bind(count, "Text");
}

Node MarketButton(const TownLayout& layout, float size) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node shade = Art("Shade", "skin/circle").Tint(theme::kOutline.WithAlpha(0.55f)).Fill(4);
    // It fills the button and has a click handler of its own, so while it shows, a tap goes to
    // OnMarketLock and not to the panel switch. The margin adds 2 dp above and below and the shift
    // moves the area 2 dp down: the top edge stays where it was and the lower one gains 4 dp.
    const Node lock = Group("Lock", {shade, Icon("Icon", "lock", 26).At(ui::kCentre, {0, 2})})
                          .Fill()
                          .OnClick(layout.Ui, &UiManager::OnMarketLock)
                          // As far down as the button's own, over the hanging part of its caption.
                          .With<ui::Image>([](ui::Image& lock) { lock.TouchMargin.y += kCaptionDrop / 2; })
                          .TouchShift({0, -kCaptionDrop / 2})
                          .Hidden()
                          .Bind(widgets.MarketLock);
    // Parts added later lie over earlier ones, so the badge covers the lock's shade. The caption
    // was there before both and has to be moved to the end, or the shade would dim it.
    return MenuButton("Market", "market", "Market", Hue::Wood, size)
        .Add({lock, CountBadge(widgets.MarketNotification, widgets.MarketNotificationText)})
        .Do([](SceneObject& button) { button.Find("Text")->SetAsLastSibling(); });
}

/// It wears a download mark until its first tap has fetched the arena's bundle.
Node ArenaButton(const TownLayout& layout, float size) {
    // The loader receives the mark through ArenaLoader, so it is the loader that can take the mark
    // away.
    auto& bundle = layout.Town.Manager<SceneAssetBundleLoader>();
    const Node mark = Art("ArenaLoader", "skin/round_blue")
                          .Size(22)
                          .At(ui::kTopRight, {2, 2})
                          .Add({Icon("Icon", "download", 15).At(ui::kCentre, {0, 1})})
                          .Bind(bundle.ArenaLoader);
    // One tap has two handlers, and the bundle's is attached ahead of the one that goes to the
    // arena.
    return MenuButton("Arena", "arena", "Arena", Hue::Red, size)
        .Add({mark})
        .OnClick(bundle, &SceneAssetBundleLoader::LoadArenaBundle)
        .OnClick(layout.Ui, &UiManager::GoToArena)
        .Bind(layout.Widgets.TopArena);
}

Node SocialButton(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    // Closes finds the drawer by its node name, so the string must match that of the row below.
    const Node leaderboard = MenuButton("Leaderboard", "leaderboard", "Ranks", Hue::Blue, theme::kTouch)
                                 .OnClick(layout.Switch(GamePanel::Leaderboard))
                                 .Silent()
                                 .Closes("Drawer")
                                 .Bind(widgets.TopSocialLeaderboard);
    const Node community =
        MenuButton("Community", "chat", "Chat", Hue::Violet, theme::kTouch).OnClick(&UiManager::JoinDiscord);
    // The drawer lies within the social button, which would otherwise take a tap that misses the drawer's buttons and
    // shut the drawer.
    const Node drawer = Row("Drawer", {leaderboard, community})
                            .On(Backing::Wood)
                            .KeepsTouches()
                            .Pad({12, 8, 12, 12})
                            .At(ui::kTopLeft, {-theme::kSmallGap, -theme::kGap})
                            .Pivot(ui::kTopRight)
                            .Hidden()
                            .Bind(widgets.TopSocialDrawer);
    // The drawer's top right corner is pinned near this button's top left one, so it opens to the
    // left, into the screen.
    return IconButton("Social", "social", Hue::Wood, kSideButton)
        .Add({drawer})
        .OnClick(layout.Ui, &UiManager::OnSocialButton)
        .Silent()
        .Bind(widgets.TopSocial);
}

}  // namespace

Node TownButtons(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const bool landscape = layout.Landscape;
    const MenuRow row{landscape};
    const float size = row.Size();
    // In landscape the counters occupy the top right corner, so the side buttons start below them;
    // in portrait the counters are docked at the bottom and the corner is free.
    const float sideTop = landscape ? TownLayout::kCountersHeight + kEdge + 2 : kEdge;
    const auto side = [&](const Node& button, int place) {
        return button.At(ui::kTopRight, {-kEdge, -sideTop - static_cast<float>(place) * kSidePitch});
    };

    const Node build = MenuButton("Build", "build", "Build", Hue::Green, size);
    const Node crafting = MenuButton("Crafting", "crafting", "Craft", Hue::Wood, size);
    const Node quests = MenuButton("Quests", "quests", "Quests", Hue::Wood, size)
                            .Add({CountBadge(widgets.QuestNotification, widgets.QuestNotificationText)});
    const Node settings = IconButton("Settings", "settings", Hue::Wood, kSideButton);
    // Shop and arena are bound before they are placed, since each has two possible places below.
    const Node shop = PanelButton(layout, MenuButton("Shop", "shop", "Shop", Hue::Violet, size), GamePanel::StorePanel)
                          .Bind(widgets.TopShop);
    const Node arena = ArenaButton(layout, landscape ? 72 : size);
    // The arena's place in landscape. The shop stands 80 dp to its left: the arena's 72 dp and a
    // gap of 8.
    const Vector2 corner{-kEdge - 2, kEdge + kCaptionDrop};

    // In portrait the group covers only the upper half, raised further by kLowerPanelRise, so the
    // row's bottom offsets count from there and not from the screen's edge. The order is given
    // relative to the HUD that holds the group, hence the subtraction.
    return Group("Buttons",
        {
            Art("Shelf", "skin/lower_panel").Height(40).Dock(ui::kBottom).Hidden(landscape),
            ResourceBars(layout),
            PlayerBadge(layout),
            row.Place(PanelButton(layout, build, GamePanel::Builder), 0).Bind(widgets.TopBuild),
            row.Place(PanelButton(layout, crafting, GamePanel::Workshop), 1).Bind(widgets.TopCrafting),
            row.Place(PanelButton(layout, quests, GamePanel::QuestPanel), 2).Bind(widgets.TopQuests),
            row.Place(PanelButton(layout, MarketButton(layout, size), GamePanel::AuctionHousePanel), 3)
                .Bind(widgets.TopMarket),
            landscape ? shop.At(ui::kBottomRight, corner - Vector2(80, 0)) : row.Place(shop, 4),
            landscape ? arena.At(ui::kBottomRight, corner) : row.Place(arena, 5),
            side(PanelButton(layout, settings, GamePanel::SettingsPanel), 0).Bind(widgets.TopSettings),
            side(SocialButton(layout), 1),
        })
        .Fill(landscape ? ui::kBottomLeft : ui::kMiddleLeft, ui::kTopRight,
            {.Bottom = landscape ? 0 : TownLayout::kLowerPanelRise})
        .Order(kMapButtonsOrder - kHudOrder)
        .With<GivesWayToPanels>()
        .Bind(widgets.TopButtonHolder);
}

Node ArenaTopBar(const TownLayout& layout) {
    const Node leave = IconButton("Leave", "back", Hue::Red).OnClick(layout.Ui, &UiManager::LeaveArena);
    return Group("ArenaTop", {leave.At(ui::kTopLeft, {kEdge, -theme::kSmallGap})})
        .Hidden()
        .Bind(layout.Widgets.ArenaTopHolder);
}

}  // namespace tavo
