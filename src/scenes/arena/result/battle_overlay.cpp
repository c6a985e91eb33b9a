#include "scenes/arena/result/battle_overlay.h"

#include "arena/hub/common/record_names.h"
#include "arena/hub/result/arena_loading_manager.h"
#include "scenes/arena/flourish/entrances.h"
#include "scenes/arena/flourish/sparks.h"
#include "scenes/arena/lobby/class_icons.h"
#include "scenes/arena/result/overlay_placement.h"
#include "scenes/kit/kit.h"
#include "scenes/town_scene.h"

namespace tavo {
namespace {

using namespace kit;

/// Over everything of the town's and the lobby's, and under the screen that covers a change of scene.
constexpr int kBattleOverlayOrder = kStartScreenOrder - 100;
constexpr int kOverTitleRays = 1;
constexpr int kTeamSize = 3;
constexpr float kVersusSeconds = 1.8f;
constexpr float kVersusNameSize = 22;

/// The player's team is on the left.
struct Side {
    const char* Name;
    const char* Plate;
    float Outward;  ///< The sign of x away from the middle.

    Vector2 Outer() const { return Outward < 0 ? ui::kMiddleLeft : ui::kMiddleRight; }
    Vector2 Inner() const { return Outward < 0 ? ui::kMiddleRight : ui::kMiddleLeft; }
};

constexpr Side kAllies{"TeamA", "arena/plate_blue", -1};
constexpr Side kFoes{"TeamB", "arena/plate_red", 1};

struct StatisticLook {
    const char* Name;
    const char* Title;
    const char* Icon;
    Color Bar;
};

constexpr std::array<StatisticLook, 3> kStatisticLooks{{{"DamageDone", "Damage done", "sword", theme::kOrange},
    {"DamageTaken", "Damage taken", "shield", theme::kBlue}, {"HealingDone", "Healing done", "heart", theme::kGreen}}};

Node Avatar(float size) {
    return Group("Profile",
        {
            Art("Image").Tint(theme::kInk).Add({Art("ProfileImage", "profile")}).Fill(size * 0.06f),
            Art("Frame", "arena/portrait_frame"),
        })
        .Size(size);
}

Node HeroName(float size, Vector2 alignment) {
    return Group("Name", {Label("NameText", "", Style::Hud).TextSize(size).OneLine().Align(alignment)});
}

/// A band from the screen's edge to the bolt.
Node VersusPlate(const Side& side, int place) {
    constexpr float kFromMiddle = 66;
    constexpr float kPitch = 0.26f;  // Of the screen's height.
    constexpr float kSlant = 14;
    constexpr float kOverhang = 40;
    const auto above = static_cast<float>(1 - place);
    const bool left = side.Outward < 0;
    const auto across = [left](float outer, float inner) {
        return left ? ui::Insets{outer, 0, inner, 0} : ui::Insets{inner, 0, outer, 0};
    };
    const Node plate = Art(fmt::format("{}{}", side.Name, place), side.Plate)
                           .Height(58)
                           .Add({
                               Avatar(84).At(side.Inner(), {-side.Outward * 6, 0}),
                               HeroName(kVersusNameSize, side.Inner())
                                   .Fill(across(kOverhang + theme::kSafeMargin + theme::kSmallGap, 90)),
                               Icon("ClassIcon", "", 38).At(side.Inner(), {side.Outward * 54, -31}),
                           });
    const ui::Insets margins = across(-kOverhang, kFromMiddle + side.Outward * above * kSlant);
    const Vector2 from{left ? 0 : 0.5f, 0.52f + above * kPitch};
    return SlidingIn(
        plate.Fill(from, from + Vector2(0.5f, 0), margins), {side.Outward * 320, 0}, 0.08f * static_cast<float>(place));
}

Node VersusScreen(ArenaLoadingManager& overlay) {
    const auto team = [](const Side& side, ArenaLoadingManager::Panels& panels) {
        return Repeat(kTeamSize, [&](int place) { return VersusPlate(side, place).Bind(panels); });
    };
    const Node crest =
        Icon("Crest", "arena/crest", 124).At(ui::kCentre, {0, 8}).Add({Label("Text", "VS", Style::Display).Centred()});
    return Art("Versus", "arena/versus")
        .With<NamesInOneSize>([](NamesInOneSize& names) { names.FullSize = kVersusNameSize; })
        .Add({Sunburst(theme::kGold.WithAlpha(0.5f), 390),
            Group("Embers").With<RisingEmbers>([](RisingEmbers& embers) { embers.SetColor(theme::kOrange); })})
        .Add(team(kAllies, overlay.TeamAProfileHolders))
        .Add(team(kFoes, overlay.TeamBProfileHolders))
        .Add({StampedIn(crest, 0.3f), Ribbon("Hint", "Prepare for battle!").At(ui::kBottom, {0, 2})});
}

Node StatisticBar(const StatisticLook& look) {
    return ProgressBar(look.Name, look.Bar)
        .Height(16)
        .Rename("Fill", "FillBar")
        .Rename("Text", "Value")
        .Inside("Value", Edit().Align(ui::kMiddleRight).Fill({0, 0, 6, 0}))
        .Add({Icon("Icon", look.Icon, 15).At(ui::kMiddleLeft, {-17, 0})});
}

Node ResultColumn(const Side& side, ArenaLoadingManager::Panels& profiles, ArenaLoadingManager::Panels& statistics) {
    const Node bars =
        Column("Statistics", Repeat(kStatisticLooks.size(), [](int i) { return StatisticBar(kStatisticLooks[i]); }))
            .Gap(0)
            .Fill({92, 23, 9, 7});
    const Node card = Art("Hero", side.Plate)
                          .Height(78)
                          .Add({
                              Avatar(60).At(ui::kMiddleLeft, {8, 0}),
                              Icon("ClassIcon", "", 28).At(ui::kBottomLeft, {1, 1}),
                              HeroName(14, ui::kMiddleLeft).Fill({76, 5, 9, 55}),
                              bars.Bind(statistics),
                          })
                          .Bind(profiles);
    return Column(side.Name, Nodes(kTeamSize, card)).Gap(3).Grow();
}

Node ResultScreen(ArenaLoadingManager& overlay) {
    const Nodes legend = Repeat(kStatisticLooks.size(), [](int i) {
        const StatisticLook& look = kStatisticLooks[i];
        return Row(
            "Entry", {Icon("Icon", look.Icon, 16), Label("Text", look.Title, Style::HudSmall).Tint(look.Bar).OneLine()})
            .Gap(3);
    });
    return Modal("Result",
        {
            Column("Sheet",
                {
                    Row("Teams", {ResultColumn(kAllies, overlay.ResultTeamAProfileHolders, overlay.TeamAStatsHolders),
                                     ResultColumn(kFoes, overlay.ResultTeamBProfileHolders, overlay.TeamBStatsHolders)})
                        .Centred(),
                    Row("Legend", legend).Gap(16).Centred(),
                    Row("Buttons",
                        {
                            TextButton("Lobby", "Back to Lobby", Hue::Wood, "back")
                                .Width(170)
                                .OnClick(overlay, &ArenaLoadingManager::GoToArenaLobby),
                            TextButton("PlayAgain", "Fight Again", Hue::Gold, "arena")
                                .Width(170)
                                .OnClick(overlay, &ArenaLoadingManager::PlayAgain),
                        })
                        .Centred(),
                })
                .Gap(theme::kSmallGap)
                .Align(ui::kBottom)
                .Order(kOverTitleRays)
                .Fill({0.04f, 0}, {0.96f, 1}, ui::Insets::Symmetric(0, theme::kSafeMargin)),
        })
        .Tint(theme::kDim.WithAlpha(0.72f));
}

Node OutcomeTitle(const std::string& word, std::string banner, Color lettering, Color rays) {
    return Group(word,
        {
            Icon("Glow", "skin/glow", 300).Tint(rays).At(ui::kCentre),
            Sunburst(rays, 330),
            Art("Banner", std::move(banner)),
            Label("Text", word, Style::Display).Tint(lettering).Centred().Fill({0, 8, 0, 0}),
        })
        .Size(TitleClearOfFighters::kBanner.x, TitleClearOfFighters::kBanner.y)
        .At(ui::kCentre)
        .Fade()
        .Hidden();
}

}  // namespace

ArenaLoadingManager& AddBattleOverlay(Scene& scene) {
    SceneObject& canvas = scene.AddObject("BattleOverlay");
    auto& overlay = canvas.Add<ArenaLoadingManager>();
    overlay.TeamsShownSeconds = kVersusSeconds;
    for (const auto heroClass : kHeroClasses) overlay.ArenaClassIcons.push_back({heroClass, ClassIcon(heroClass)});

    Screenful("", kBattleOverlayOrder,
        {
            ResultScreen(overlay)
                .Fade()
                .Hidden()
                .Bind(overlay.ResultScreenHolder)
                .Bind(overlay.ResultScreenCanvasGroup),
            Group("Titles",
                {
                    OutcomeTitle("Victory", "arena/banner_victory", theme::kGold, theme::kGold.WithAlpha(0.4f)),
                    OutcomeTitle("Defeat", "arena/banner_defeat", theme::kCream, theme::kRedInk.WithAlpha(0.4f)),
                    OutcomeTitle("Draw", "arena/banner_draw", theme::kCream, theme::kSand.WithAlpha(0.25f)),
                })
                .Height(78)
                .Dock(ui::kTop)
                .With<TitleClearOfFighters>()
                .Untouchable()
                .Hidden()
                .Bind(overlay.ResultsTitleHolder),
            VersusScreen(overlay)
                .Order(kOverTitleRays + 1)
                .Fade()
                .Hidden()
                .Bind(overlay.LoadingScreenHolder)
                .Bind(overlay.LoadingScreenCanvasGroup),
        })
        .ApplyTo(canvas);
    overlay.ResultsTitleHolder->Object().Get<TitleClearOfFighters>()->ResultScreen = overlay.ResultScreenHolder;
    return overlay;
}

}  // namespace tavo
