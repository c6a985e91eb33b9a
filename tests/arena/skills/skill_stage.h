#pragma once

#include <gmock/gmock.h>

#include "arena/battle/effects/afflictions.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "engine/navigation/navigation_agent.h"
#include "tests/support/battle_rig.h"

namespace tavo::test {

enum class Kit { Staff, Bow, SwordAndShield, TwoSwords, GreatAxe };

/// The fighters of a SkillStage, and their distances from the caster.
enum Who {
    Caster,    ///< Has 500 of 1,000 health.
    NearAlly,  ///< 2 away, with 800 health.
    FarAlly,   ///< 6 away, with 300 health.
    Foe,       ///< 1.5 away: the caster's target.
    NearFoe,   ///< 2.7 away.
    FarFoe,    ///< 8 away.
    AnyFoe,
};

struct Blow {
    Who Target;
    int Amount;
    std::string Kind;  ///< "strike", "cleave", "blow", "spell" or "heal".
    float At;          ///< Seconds after the release.
};

/// A row of the server's table in which every skill finds what it reads. With 20 intellect its value is 60.
inline std::shared_ptr<KeshServer::ArenaSkillServerData> UniformRow(int id) {
    auto row = std::make_shared<KeshServer::ArenaSkillServerData>();
    row->SkillId = id;
    row->SkillModifier = KeshServer::CharacterAttributesEnum::Intellect;
    row->BaseSkillValues = {{40, 50}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {0, 0}};
    row->BaseSkillModifiers = {{0, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.25f}};
    row->Durations = {{90, 90}, {2, 2}, {3, 3}};
    if (id == 606 || id == 805) row->BaseSkillModifiers[1] = {3, 3};
    return row;
}

/// A real battle in which only the caster acts, with one skill and no auto-attacks. Every hit and heal is noted.
class SkillStage : public testing::Test, public BattleRig {
protected:
    void Set(int skillId, Kit kit) {
        Rules().ArenaSkillData = {UniformRow(skillId)};
        const Hero caster = Armed(kit);
        caster->BaseAttributes->Intellect = 20;
        caster->Skills->SelectedSkills[skillId] = 1;
        Start({caster, PlainHero("near"), PlainHero("far")}, {PlainHero("foe"), PlainHero("near"), PlainHero("far")});

        Of(Caster).NavAgent->Warp(Vector3(0));
        Pin(Of(NearAlly), {0, 0, 2});
        Pin(Of(FarAlly), {-6, 0, 0});
        Pin(Of(Foe), {1.5f, 0, 0});
        Pin(Of(NearFoe), {2.5f, 0, -1});
        Pin(Of(FarFoe), {8, 0, 0});
        Of(Caster).Health = 500;
        Of(NearAlly).Health = 800;
        Of(FarAlly).Health = 300;
        blows.clear();
        releases.clear();
        Watch();
    }

    CharacterBehaviour& Of(Who who) const { return who < Foe ? A(who) : B(who - Foe); }

    /// Runs for `seconds` of game time, noting heals as they come.
    void Run(float seconds) {
        for (const float end = Clock::Now() + seconds; Clock::Now() < end;) {
            const std::array before{Of(Caster).Health, Of(NearAlly).Health, Of(FarAlly).Health};
            Step();
            for (const Who who : {Caster, NearAlly, FarAlly}) {
                if (Of(who).Health > before[who]) Note(who, Of(who).Health - before[who], "heal");
            }
        }
    }

    bool RunToRelease(size_t count = 1) {
        return WaitUntil([&] { return releases.size() >= count; }, 6);
    }

    std::vector<Blow> blows;
    std::vector<float> releases;  ///< Game time.

private:
    struct Probe final : ArenaBuff {
        Probe(SkillStage& stage, Who bearer) : Stage(stage), Bearer(bearer) {}
        int OnBeforeReceiveDamage(int damage, bool magic, CharacterBehaviour&, bool melee) override {
            Stage.Note(Bearer, damage, magic ? (melee ? "blow" : "spell") : (melee ? "strike" : "cleave"));
            return damage;
        }
        SkillStage& Stage;
        Who Bearer;
    };

    static Hero Armed(Kit kit) {
        using KeshServer::WeaponType;
        constexpr float kNeverAttacks = 1e6f;
        constexpr std::array kWeapons{WeaponType::Staff, WeaponType::Bow, WeaponType::Sword, WeaponType::Sword,
                                      WeaponType::GreatAxe};
        const Hero hero = PlainHero("caster", Weapon(kWeapons[static_cast<size_t>(kit)], kNeverAttacks));
        if (kit == Kit::SwordAndShield) hero->EquipedGear->OffHand = Armour();
        if (kit == Kit::TwoSwords) hero->EquipedGear->OffHand = Weapon(WeaponType::Sword, kNeverAttacks);
        return hero;
    }

    void Watch() {
        for (const Who who : {Foe, NearFoe, FarFoe}) AddEffect<Probe>(Of(who), *this, who);
        Of(Caster).Object().Get<Animator>()->Listen("SpellShoot", this, [](SkillStage& stage, const AnimationEvent&) {
            stage.releases.push_back(Clock::Now());
        });
    }

    void Note(Who who, int amount, std::string kind) {
        blows.push_back({who, amount, std::move(kind), releases.empty() ? 0 : Clock::Now() - releases.front()});
    }
};

}  // namespace tavo::test
