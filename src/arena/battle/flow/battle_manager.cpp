/*
 * Runs a battle from spawn to result. The first activation spawns both teams from the arena state,
 * tells the fighters their allies and foes, and staggers them by armour. After that, frames check
 * for a wiped team and then renew the targets, unless Disable is set. MatchEnded keeps the frame
 * check from reporting the result twice; targeting goes on after it.
 */
#include "arena/battle/flow/battle_manager.h"

#include <algorithm>
#include <limits>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/arena_rules.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace tavo {
namespace {

constexpr float kRelocationDepth = 200;

bool IsWipedOut(const Team& team) {
    return std::ranges::all_of(team, [](const Fighter& fighter) { return fighter->Dead; });
}

}  // namespace

void BattleManager::OnCreate() {
    if (ShouldRelocate) Relocate();
}

void BattleManager::OnFirstActive() {
    InitCharacters();
    RepositionCharsBasedOnArmor(TeamA);
    RepositionCharsBasedOnArmor(TeamB);
}

void BattleManager::OnFrame() {
    if (Disable) return;
    CheckMatchEnd();
    CheckTargets(TeamA, TeamB);
    CheckTargets(TeamB, TeamA);
}

void BattleManager::InitCharacters() {
    BattleData = ArenaState().BattleData;
    if (!BattleData) return;

    TeamA = Spawn(BattleData->TeamAlpha, TeamAPositions);
    if (!TeamA.empty()) TeamA.front()->UsersChar = true;
    TeamB = Spawn(BattleData->TeamBravo, TeamBPositions);

    // Waits until both teams are complete, since fighters are handed both lists.
    for (const Fighter& fighter : TeamA) fighter->InitSkillManager(TeamA, TeamB, true);
    for (const Fighter& fighter : TeamB) fighter->InitSkillManager(TeamB, TeamA, false);
}

Team BattleManager::Spawn(const KeshServer::List<KeshServer::ArenaCharacter>& heroes, const SpawnPoints& points) {
    if (heroes.size() > points.size()) {
        Log::Warning("A team of {} heroes has only {} spawn points; the rest are left out", heroes.size(),
                     points.size());
    }
    Team team;
    // Fighters are added in slot order, so team[slot] belongs to points[slot];
    // RepositionCharsBasedOnArmor relies on it.
    for (size_t slot = 0; slot < std::min(heroes.size(), points.size()); ++slot) {
        const ObjectTemplate& model = BaseCharModels[KeshServer::OrEmpty(heroes[slot]->Appearance).Male ? 0 : 1];
        SceneObject& object = model.Instantiate(points[slot]->Position(), points[slot]->Rotation(), &Object());
        team.emplace_back(object.Get<CharacterBehaviour>())->Init(heroes[slot]);
    }
    return team;
}

void BattleManager::RepositionCharsBasedOnArmor(const Team& team) const {
    std::vector<float> armours;
    for (const Fighter& fighter : team) {
        armours.push_back(static_cast<float>(fighter->GetUpdatedCharacterAttributes().Armor));
    }
    if (armours.empty()) return;
    const auto [least, most] = std::ranges::minmax(armours);
    // Equal armour would make the division below 0 by 0.
    if (least == most) return;

    for (size_t slot = 0; slot < team.size(); ++slot) {
        const SceneObject& spawnPoint = *(team[slot]->TeamA ? TeamAPositions : TeamBPositions)[slot];
        // With a distance of 2, armours of 100, 200 and 300 give 2, 1 and 0.
        const float setBack = MaxDistanceFromSpawn * (1 - (armours[slot] - least) / (most - least));
        // Starts from the current position, so a second call would add to the first.
        team[slot]->Object().SetPosition(team[slot]->Position() - setBack * spawnPoint.Forward());
    }
}

void BattleManager::CheckTargets(const Team& teamA, const Team& teamB) {
    for (const Fighter& fighter : teamA) {
        // Cleared first, so that no target remains once all foes are dead.
        fighter->EnemyTarget = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        for (const Fighter& foe : teamB) {
            const float distance = fighter->DistanceTo(*foe);
            // Of two equally near foes the earlier in the list wins.
            if (foe->Dead || distance >= nearest) continue;
            nearest = distance;
            fighter->EnemyTarget = foe;
        }
    }
}

bool BattleManager::CheckMatchEnd() {
    if (MatchEnded) return true;
    // IsWipedOut is true of an empty team, so without this a battle that has no data would end at
    // once in victory.
    if (TeamA.empty() || TeamB.empty()) return false;
    // TeamB is checked first: if both sides are wiped out by the same check, it counts as a
    // victory.
    const bool victory = IsWipedOut(TeamB);
    if (!victory && !IsWipedOut(TeamA)) return false;

    MatchEnded = true;
    OnMatchEnded(victory, false);
    return true;
}

void BattleManager::OnMatchEnded(bool victory, bool draw) const {
    if (ResultListener) ResultListener->OnMatchEnded(victory, draw, TeamA, TeamB, battleStats_);
}

void BattleManager::Relocate() const {
    // Children move along with their top objects, so only those are shifted.
    for (SceneObject* object : Object().GetScene().TopObjects()) {
        object->SetPosition(object->Position() - kRelocationDepth * kUp);
    }
}

}  // namespace tavo
