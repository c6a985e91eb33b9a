#pragma once

#include <array>
#include <memory>
#include <vector>

#include "arena/battle/fighter/team.h"
#include "arena/battle/flow/battle_stats_recorder.h"
#include "engine/scene/object_template.h"
#include "protocol/records/arena_character.h"

namespace tavo {

/// Whoever shows the outcome of a battle.
class BattleResultListener {
public:
    virtual void OnMatchEnded(bool victory, bool draw, const Team& teamA, const Team& teamB,
                              const BattleStatsRecorder& battleStats) = 0;

protected:
    ~BattleResultListener() = default;
};

/// Drives the battle that the state hub holds: spawns both teams below its object, gives every fighter its target and
/// reports the end. Team A is the player's side.
class BattleManager final : public Component {
public:
    using SpawnPoints = std::vector<Ref<SceneObject>>;

    void InitCharacters();
    /// Sets the fighters of TeamA or TeamB back from their spawn points, the less armoured the further.
    void RepositionCharsBasedOnArmor(const Team& team) const;
    /// Gives every fighter of `teamA` the nearest living one of `teamB`.
    static void CheckTargets(const Team& teamA, const Team& teamB);
    /// Whether the match has ended. The check that first sees a wiped team reports it.
    bool CheckMatchEnd();
    void OnMatchEnded(bool victory, bool draw) const;
    /// Moves the whole scene down, out of the town's way.
    void Relocate() const;

    float GetMaxDistanceFromSpawn() const { return MaxDistanceFromSpawn; }
    BattleStatsRecorder& BattleStats() { return battleStats_; }

    void OnCreate() override;
    void OnFirstActive() override;
    void OnFrame() override;

    bool ShouldRelocate = false;
    bool Disable = false;                          ///< Skips the match check and the targeting.
    std::array<ObjectTemplate, 2> BaseCharModels;  ///< The male and the female fighter.
    SpawnPoints TeamAPositions;
    SpawnPoints TeamBPositions;
    float MaxDistanceFromSpawn = 2;
    Ref<BattleResultListener> ResultListener;

    Team TeamA;
    Team TeamB;
    std::shared_ptr<KeshServer::ArenaBattleData> BattleData;
    bool MatchEnded = false;

private:
    Team Spawn(const KeshServer::List<KeshServer::ArenaCharacter>& heroes, const SpawnPoints& points);

    BattleStatsRecorder battleStats_;
};

}  // namespace tavo
