#include "engine/ui/fade_group.h"
#include "scenes/arena/forge/forge_tab.h"
#include "scenes/arena/lobby/lobby_panels.h"
#include "scenes/arena/skill_tree/skills_tab.h"
#include "scenes/kit/kit.h"
#include "scenes/town_ui/town_layout.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

using namespace kit;

/// Below the town's top bar, which has the way back.
constexpr int kLobbyOrder = kHudOrder - 10;

/// While its object is shown, what lies behind is out of sight and out of reach, but goes on running.
class Curtain final : public Component {
public:
    void OnEnable() override { Reveal(false); }
    void OnDisable() override { Reveal(true); }

    Ref<ui::FadeGroup> Behind;

private:
    void Reveal(bool shown) const {
        if (!Behind) return;
        Behind->Alpha = shown ? 1 : 0;
        Behind->BlocksTouches = shown;
    }
};

/// Hides its sibling `behind` while it is shown.
Node InPlaceOf(std::string behind, const Node& panel) {
    return panel.With<Curtain>([behind = std::move(behind)](Curtain& curtain) {
        curtain.Behind = curtain.Object().Parent()->Find(behind)->GetOrAdd<ui::FadeGroup>();
    });
}

/// Hides the town's counters while it is shown.
Node HidingCounters(const Node& panel) {
    return panel.With<Curtain>([](Curtain& curtain) {
        const UiManager* town = UiManager::Existing();
        if (town) curtain.Behind = town->LayoutMapper->L.Counters->Object().GetOrAdd<ui::FadeGroup>();
    });
}

/// Extends a tab's content over the room of the town's counters.
Node InPlaceOfCounters(const Node& content) {
    return HidingCounters(content.Fill({.Top = theme::kSmallGap - kLobbyTabMargins.Top}));
}

Node LobbyTabButton(ArenaUI& screen, ArenaUI::Tab tab, std::string name, std::string text, std::string icon) {
    return Art(std::move(name), "arena/tab_inactive")
        .Size(68, 66)
        .Add({Icon("Icon", std::move(icon), 36).At(ui::kTop, {-4, -7}),
            Label("Text", std::move(text), Style::HudSmall).Centred().TextSize(13).At(ui::kBottom, {-4, 7})})
        .OnClick(screen, &ArenaUI::OnSelectTab, tab);
}

Node TabRail(ArenaUI& screen, ArenaLayoutMapper& layout) {
    screen.ActiveTabSprite = ui::FindSprite("arena/tab_active");
    screen.InactiveTabSprite = ui::FindSprite("arena/tab_inactive");
    screen.ActiveTabSpriteRed = ui::FindSprite("arena/tab_active_red");
    screen.InactiveTabSpriteRed = ui::FindSprite("arena/tab_inactive_red");
    return Column("Tabs",
        {
            LobbyTabButton(screen, ArenaUI::kBattleTab, "Battle", "Battle", "arena").Bind(layout.BattleTabButton),
            LobbyTabButton(screen, ArenaUI::kCharacterTab, "Character", "Hero", "helmet")
                .Bind(layout.CharacterTabButton),
            LobbyTabButton(screen, ArenaUI::kSkillsTab, "Skills", "Skills", "book").Bind(layout.SkillsTabButton),
            LobbyTabButton(screen, ArenaUI::kGearTab, "Gear", "Forge", "forge").Bind(layout.GearTabButton),
        })
        .Gap(theme::kSmallGap)
        .At(ui::kMiddleLeft, {0, -16});
}

Node WholeTab(std::string name, Nodes content) {
    return Group(std::move(name), std::move(content)).Fill(kLobbyTabMargins).Hidden();
}

}  // namespace

Node BesideHero(const Node& panel) {
    ui::Insets margins = kLobbyTabMargins;
    margins.Left = theme::kGap - margins.Left;
    return panel.Fill({2 * kLobbyHeroAcross, 0}, ui::kTopRight, margins);
}

Node LobbyScreen(ArenaUI& screen, ArenaLayoutMapper& layout) {
    return Screenful("Screen", kLobbyOrder,
        {
            Group("Main",
                {
                    TabRail(screen, layout),
                    BattleTab(screen, layout).Bind(layout.BattleTabContent),
                    CharacterTab(screen, layout).Hidden().Bind(layout.CharacterTabContent),
                    WholeTab("SkillsTab", {InPlaceOfCounters(SkillsTab())}).Bind(layout.SkillsTabContent),
                    WholeTab("GearTab", {ForgeTab()}).Bind(layout.GearTabContent),
                    InPlaceOf("CharacterTab", AppearancePanel(screen, layout))
                        .Hidden()
                        .Bind(layout.EditAppearanceTabContent),
                }),
            InPlaceOf("Main", ChangeGearPanel(screen, layout))
                .Inside("Holder", HidingCounters(Edit()))
                .Hidden()
                .Bind(layout.ChangeGearTabContent),
        });
}

}  // namespace tavo
