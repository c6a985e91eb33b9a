/*
 * Builds heroes from templates in two stages. The shared stage gives an object its model, skill
 * engine, character behaviour and a point for missiles to aim at; the battle template then adds
 * navigation, missiles, a health bar and floating numbers to that same object. Each later step
 * takes the CharacterBehaviour from the first stage and hangs its parts on the object behind it,
 * so the shared stage has to run first.
 */
#include "scenes/arena/fighter_template.h"

#include "arena/battle/display/floating_damage_text_manager.h"
#include "arena/battle/display/health_bar_behaviour.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/skill_manager.h"
#include "engine/effects/effect_recipe.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_obstacle.h"
#include "scenes/arena/hero/hero_model.h"
#include "scenes/arena/skill_effect_catalogue.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kChestHeight = 1.1f;
// Serves both the navigation agent and the obstacle, so that a fighter takes up the same room
// whether it walks or is walked around.
constexpr float kBodyRadius = 0.55f;
/// All of a melee fighter's reach, so that it stops where its melee skills count the foe as near.
constexpr float kMeleeReach = 1.9f;
/// Below every screen.
constexpr int kHealthBarOrder = -20;
// Higher than the health bars' order, yet still negative.
constexpr int kNumbersOrder = -10;

CharacterBehaviour& AddHero(SceneObject& object, bool male) {
    AddHeroModel(object, male);
    object.Add<SkillManager>().VFXHolder = SkillEffectCatalogue();
    auto& hero = object.Add<CharacterBehaviour>();
    hero.ProjectileTarget = object.AddChild("ProjectileTarget");
    hero.ProjectileTarget->SetLocalPosition(kChestHeight * kUp);
    return hero;
}

// The missile's starting point is an empty child 1.25 up and 0.7 ahead of the fighter, apart from
// the ProjectileTarget that AddHero puts at chest height. A look is given for bow, staff and wand;
// other weapon types have no entry here.
void AddMissiles(CharacterBehaviour& fighter) {
    fighter.Object().AddChild("Projectile").SetLocalPosition({0, 1.25f, 0.7f});
    fighter.ProjectileLooks = {{KeshServer::WeaponType::Bow, LoadEffect("projectiles/arrow")},
        {KeshServer::WeaponType::Staff, LoadEffect("projectiles/staff_bolt")},
        {KeshServer::WeaponType::Wand, LoadEffect("projectiles/wand_bolt")}};
}

// The component sits on the fighter itself, while its screen is built beneath the fighter. The
// Bind calls fill the component's references to the parts of that screen, so a part that is
// renamed or moved must keep its Bind.
void AddHealthBar(CharacterBehaviour& fighter) {
    auto& bar = fighter.Object().Add<HealthBarBehaviour>();
    bar.TargetToFollow = fighter.Object();
    bar.Correction = 2.5f * kUp;
    bar.AllyColor = Color::Hex(0x62C63A);
    bar.EnemyColor = Color::Hex(0xE8452F);
    fighter.HealthBar = bar;

    const auto paint = [](SegmentedBar& fill) {
        fill.TrailColor = theme::kCream;
        fill.NotchColor = theme::kOutline;
        fill.GlossColor = kWhite.WithAlpha(0.25f);
    };
    // The rim is the full 46 by 7 panel and the bar is inset by 1.2 on each side, which leaves
    // 43.6 by 4.6 for the fill. The canvas starts hidden.
    Screenful("HealthBar", kHealthBarOrder,
        {
            Group("Panel",
                {
                    Art("Rim").Tint(theme::kOutline.WithAlpha(0.85f)),
                    Node("Bar").Fill(1.2f).With<SegmentedBar>(paint).Bind(bar.HBImage),
                })
                .Size(46, 7)
                .Bind(bar.MainPanel),
        })
        .Untouchable()
        .Bind(bar.CanvGroup)
        .Hidden()
        .Bind(bar.HBCanvas)
        .Build(fighter.Object());
}

void AddFloatingNumbers(CharacterBehaviour& fighter) {
    const Node number = Owned<FloatingTextBehaviour>("Number", [](FloatingTextBehaviour& text) {
        return Label("", "", Style::Hud).Centred().Size(90, 24).Bind(text.TextMeshField);
    });
    // Holds references to the locals of this function, so the screen has to be built before the
    // function returns, as happens below.
    const auto configure = [&](FloatingDamageTextManager& numbers) {
        numbers.TargetTransform = fighter.Object();
        numbers.Correction = 1.7f * kUp;
        numbers.PhysicalDamageColor = theme::kCream;
        numbers.MagicDamageColor = theme::kBlue;
        numbers.HealingColor = theme::kGreen;
        numbers.ReceivingPhysicalDamageColor = theme::kRed;
        numbers.ReceivingMagicDamageColor = theme::kViolet;
        numbers.FloatingTextPrefab = number.Template();
    };
    Screenful("Numbers", kNumbersOrder)
        .Untouchable()
        .With<FloatingDamageTextManager>(configure)
        .Build(fighter.Object());
}

}  // namespace

ObjectTemplate LobbyHeroTemplate(bool male) {
    return {"Hero", [male](SceneObject& object) { AddHero(object, male); }};
}

ObjectTemplate FighterTemplate(bool male) {
    // Captures the choice of model by value, because the template keeps this function and can run
    // it long after FighterTemplate has returned.
    const auto build = [male](SceneObject& object) {
        CharacterBehaviour& fighter = AddHero(object, male);
        fighter.SafeDistance = kMeleeReach;
        object.Add<NavigationAgent>(AgentSettings{.Speed = 3.6f, .Radius = kBodyRadius});
        object.Add<NavigationObstacle>(kBodyRadius);
        AddMissiles(fighter);
        AddHealthBar(fighter);
        AddFloatingNumbers(fighter);
    };
    return {"Fighter", build};
}

}  // namespace tavo
