/*
 * Builds arena teams, by hand or through an in-process server, and runs them in the battle scene
 * frame by frame. Rules and teams live in the ArenaData of StaticManager, to which state_ holds a
 * share: the constructor and ServerTeam fill in the rules, and Start puts in the teams before it
 * loads the scene. After that time moves through Step, on which the waits rest, and results come
 * back through the listener into outcomes.
 */
#include "tests/support/battle_rig.h"

#include "arena/skills/class_skills.h"
#include "core/hub/static_manager.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/scenes.h"
#include "scenes/arena/battle/battle_scene.h"
#include "server/player/preparation.h"
#include "server/session/updates.h"

namespace tavo::test {
namespace {

constexpr const char* kBattleScene = "Battle";

}  // namespace

std::shared_ptr<KeshServer::ArenaWeaponItem> Weapon(KeshServer::WeaponType type, float attackSeconds) {
    auto weapon = std::make_shared<KeshServer::ArenaWeaponItem>();
    weapon->WType = type;
    // Equal ends leave the weapon's damage no spread to draw from.
    weapon->MinDamage = weapon->MaxDamage = 10;
    weapon->AttackSpeed = attackSeconds;
    return weapon;
}

std::shared_ptr<KeshServer::ArenaArmorItem> Armour(int armor, KeshServer::ArmorClass kind) {
    auto piece = std::make_shared<KeshServer::ArenaArmorItem>();
    piece->BonusArmor = armor;
    piece->AClass = kind;
    return piece;
}

Hero PlainHero(std::string publicId, std::shared_ptr<KeshServer::ArenaWeaponItem> weapon) {
    // The parts are created empty rather than left null, except the main hand, which stays null
    // when no weapon is given.
    auto hero = std::make_shared<KeshServer::ArenaCharacter>();
    hero->PublicDets = std::make_shared<KeshServer::PublicDetails>();
    hero->PublicDets->PublicId = std::move(publicId);
    hero->Appearance = std::make_shared<KeshServer::CharacterAppearance>();
    hero->BaseAttributes = std::make_shared<KeshServer::CharacterAttributes>();
    hero->Skills = std::make_shared<KeshServer::CharacterSkills>();
    hero->EquipedGear = std::make_shared<KeshServer::CharacterEquipedGear>();
    hero->EquipedGear->MainHand = std::move(weapon);
    return hero;
}

BattleRig::BattleRig() : state_(StaticManager::Instance()->ArenaData) {
    StaticManager::Instance()->SetEnabled(false);
    RegisterClassSkills();
    // Rules() dereferences this pointer, so it has to be filled before the lines below.
    state_->ArenaDataConfig = std::make_shared<KeshServer::ArenaDataConfiguration>();
    Rules().HealthPointsPerLevel = 970;
    Rules().HealthPointsPerVitality = 10;
    Rules().AttackDamagePerStrength = Rules().AttackDamagePerDexterity = Rules().AttackDamagePerIntellect = 1;
}

Heroes BattleRig::ServerTeam(Classes classes, int level) {
    // Made at the first call and kept for later ones, so a rig that fights with plain heroes alone
    // has no server.
    if (!server_) server_.emplace(server::ServerOptions{.WebPort = std::nullopt, .SteppedClock = 0});
    Heroes team;
    server_->EditPlayer("level " + std::to_string(level), [&](server::Player& player) {
        server::SetLevel(player, level);
        for (const auto heroClass : classes) team.push_back(server::MakeHero(player, heroClass));
        // Everything is marked first so that the update taken next carries the configuration. That
        // object then replaces the current one, so a reference kept from an earlier Rules() no
        // longer leads to the rules in force.
        server::MarkEverythingChanged(player);
        state_->ArenaDataConfig = As<KeshServer::ArenaDataUpdate>(server::TakeArenaUpdate(player))->ArenaDataConfig;
    });
    return team;
}

void BattleRig::Start(Heroes teamA, Heroes teamB, uint64_t seed) {
    Leave();
    // Seeded before the scene loads, so that draws from the shared generator while it is built
    // repeat with the seed too.
    Random::Shared().Seed(seed);
    state_->BattleData = std::make_shared<KeshServer::ArenaBattleData>();
    state_->BattleData->TeamAlpha = std::move(teamA);
    state_->BattleData->TeamBravo = std::move(teamB);
    // The callback has to run before LoadNow returns, as the next line already uses battle.
    EngineState<Scenes>().LoadNow(kBattleScene, [this](Scene& scene) { battle = BuildBattleScene(scene); });
    battle->ResultListener = this;
    Step(2);
}

// Without a battle just the outcomes are cleared, which lets Start call this the first time as
// well.
void BattleRig::Leave() {
    outcomes.clear();
    if (!battle) return;
    EngineState<Scenes>().Unload(kBattleScene);
    Step(2);
}

void BattleRig::Pin(CharacterBehaviour& fighter, Vector3 position) {
    AddEffect<ArenaAffliction>(fighter).Stunned = true;
    fighter.NavAgent->Warp(position);
}

void BattleRig::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.Step(kFrameSeconds);
}

// The condition is tested before the deadline in every round, so one that holds at once costs no
// frame, and one that comes true in the very frame that passes the deadline still counts. The time
// is that of Clock, not of the wall: the default 10 seconds are about 600 frames.
bool BattleRig::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (const float end = Clock::Now() + seconds; !condition(); Step()) {
        if (Clock::Now() > end) return false;
    }
    return true;
}

}  // namespace tavo::test
