#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/battle_manager.h"
#include "arena/battle/skill_engine/add_effect.h"
#include "engine/scene/engine.h"
#include "protocol/messages/arena_data_update.h"
#include "server/local_server.h"

namespace tavo::test {

using Hero = std::shared_ptr<KeshServer::ArenaCharacter>;
using Heroes = KeshServer::List<KeshServer::ArenaCharacter>;

/// A weapon of 10 damage that attacks once a second, unless told otherwise.
std::shared_ptr<KeshServer::ArenaWeaponItem> Weapon(KeshServer::WeaponType type, float attackSeconds = 1);
std::shared_ptr<KeshServer::ArenaArmorItem> Armour(int armor = 0,
                                                   KeshServer::ArmorClass kind = KeshServer::ArmorClass::Heavy);
/// A hero without attributes, armour or skills.
Hero PlainHero(std::string publicId, std::shared_ptr<KeshServer::ArenaWeaponItem> weapon = nullptr);

/// The real battle scene in an engine of its own, without the town. At first a plain hero has 1,000 health, each
/// point of vitality gives 10, and each point of an attribute 1 damage.
class BattleRig : public Referable, public BattleResultListener {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    using Classes = std::array<KeshServer::CharacterClasses, 3>;

    BattleRig();

    KeshServer::ArenaDataConfiguration& Rules() const { return *state_->ArenaDataConfig; }
    /// Three heroes of the local server's making; from then on its rules and skill rows hold.
    Heroes ServerTeam(Classes classes, int level);

    /// Replaces the battle, and runs until the fighters have their health and their targets.
    void Start(Heroes teamA, Heroes teamB, uint64_t seed = 1);
    void Leave();
    CharacterBehaviour& A(size_t slot = 0) const { return *battle->TeamA.at(slot); }
    CharacterBehaviour& B(size_t slot = 0) const { return *battle->TeamB.at(slot); }
    /// Puts a fighter somewhere and keeps it stunned there.
    static void Pin(CharacterBehaviour& fighter, Vector3 position);

    void Step(int frames = 1);
    void Wait(float seconds) { Step(static_cast<int>(seconds / kFrameSeconds + 0.5f)); }
    /// False when `seconds` pass first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    void OnMatchEnded(bool victory, bool, const Team&, const Team&, const BattleStatsRecorder&) override {
        outcomes.push_back(victory);
    }

    Engine engine;
    Ref<BattleManager> battle;
    std::vector<bool> outcomes;  ///< Of this battle, as reported: true for a victory.

private:
    std::shared_ptr<KeshServer::ArenaDataUpdate> state_;
    std::optional<server::LocalServer> server_;
};

}  // namespace tavo::test
