/*
 * Follows skills from the rows that describe them, through the choice of what to cast, to the
 * phases of a cast and the bonuses of passives. A probe skill that only notes its phases stands in
 * where timing or choice is tested, so no animation event ends a cast unasked. Rows go into the
 * rules before the battle starts, because skills are built from them then; probes are added to the
 * running fighter afterwards.
 */
#include <gmock/gmock.h>

#include "arena/battle/effects/afflictions.h"
#include "arena/battle/skill_engine/skill_choice.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "tests/support/battle_rig.h"
#include "tests/support/log_capture.h"

namespace tavo::test {
namespace {

using enum ArenaSkill::SkillTags;
using KeshServer::ArmorClass;
using testing::ElementsAre;

/// Notes the phases that it is led through, and starts no animation.
struct ProbeSkill final : ArenaSkill {
    ProbeSkill(SkillManager& engine, int id, int tags, float cooldown, int value) : ArenaSkill({&engine, 0, id}, tags) {
        // The tables hold a single level, which matches the level 0 passed to the base.
        Tables.BaseValues = {{value}};
        Tables.Modifiers = {{0}};
        Tables.Durations = {{cooldown}};
    }
    void BeginCast() override { Phases.emplace_back("begin"); }
    void EndCast() override { Phases.emplace_back("end"); }

    std::vector<std::string> Phases;
};

class SkillEngineTest : public testing::Test, public BattleRig {
protected:
    void StartFarFromTheFoe(const Hero& hero = PlainHero("hero")) {
        Start({hero, PlainHero("ally"), PlainHero("fallen")}, {PlainHero("foe")});
        // The root keeps the hero from closing in, so a test alone decides whether the foe is
        // near. The third hero dies at once to give the heals a dead ally to pass over.
        AddEffect<ArenaAffliction>(A()).Rooted = true;
        for (CharacterBehaviour* other : {&A(1), &A(2), &B()}) Pin(*other, other->Position());
        Hit{5000, kSpell, false, B()}.Land(A(2));
    }

    ProbeSkill& Teach(int id, int tags, float cooldown = 5, int value = 0) {
        const auto skill = std::make_shared<ProbeSkill>(Skills(), id, tags, cooldown, value);
        // The fighter's list shares ownership, so the returned reference stays good after this
        // function ends.
        Skills().CharacterSkills.push_back(skill);
        return *skill;
    }

    void AddRow(int id, KeshServer::NumberRows<int> values, std::vector<int> replaced = {}) {
        // The reference is to the row itself and not to its place in the list, so it holds when
        // the list grows.
        auto& row = *Rules().ArenaSkillData.emplace_back(std::make_shared<KeshServer::ArenaSkillServerData>());
        row.SkillId = id;
        row.BaseSkillValues = std::move(values);
        row.ReplacedSkillIds = std::move(replaced);
    }

    // Choosing casts nothing and can be repeated. 0 stands for no choice, so probes need other
    // ids.
    int Chosen() { return ChooseSkill(Skills()).Skill ? ChooseSkill(Skills()).Skill->GetSkillID() : 0; }
    SkillManager& Skills() { return *A().SkillMan; }
};

TEST_F(SkillEngineTest, HealsComeBeforeBuffsAndBuffsBeforeDamage) {
    StartFarFromTheFoe();
    Teach(1, Damage | Melee, 30);
    EXPECT_EQ(Chosen(), 0) << "the foe is not near";
    Teach(2, Damage | Ranged, 6);
    Teach(3, Damage | Ranged, 10);
    EXPECT_EQ(Chosen(), 3) << "the longer cooldown wins";
    Pin(B(), A().Position() + kRight);
    EXPECT_EQ(Chosen(), 1);

    Teach(4, Buff, 1);
    Teach(5, Heal | SelfTarget, 1, 22);
    Teach(6, Heal | OtherTarget, 1, 50);
    // With 19 health missing, a heal of 22 counts as waste; with 20 missing, further down, it is
    // accepted.
    A().Health -= 19;
    EXPECT_EQ(Chosen(), 4) << "too much of either heal would be wasted, and the dead are not healed";
    A(1).Health -= 100;
    EXPECT_EQ(Chosen(), 6);
    EXPECT_EQ(ChooseSkill(Skills()).Target, &A(1));
    A().Health -= 1;
    EXPECT_EQ(Chosen(), 5);
    // Index 4 is the fifth skill taught, the heal with id 5.
    Skills().CharacterSkills[4]->Cast();
    EXPECT_EQ(Chosen(), 6) << "the other is on cooldown";
}

TEST_F(SkillEngineTest, ACastEndsByItsEventOrItsFallbackAndAPauseFollows) {
    StartFarFromTheFoe();
    const ProbeSkill& skill = Teach(1, Buff);
    // A new fighter holds back at first: no skill at 0.9 seconds, but one at 2.1.
    Wait(0.9f);
    EXPECT_FALSE(Skills().CheckSkills());
    Wait(1.2f);
    ASSERT_TRUE(Skills().CheckSkills());
    Skills().SpellStarted();
    Wait(0.3f);
    Skills().SpellFinished();
    // A finished cast is followed by a pause of about a second: still closed after 0.9, open after
    // 1.1.
    Wait(0.9f);
    EXPECT_FALSE(Skills().CheckSkills());
    Wait(0.2f);

    Skills().SpellStarted();
    Wait(1.4f);
    // A fallback comes about 1.5 seconds after its cast begins. The second cast starts 1.4 seconds
    // after the first, so a leftover fallback would end it 0.1 seconds in, and a second "end"
    // would show here.
    EXPECT_THAT(skill.Phases, ElementsAre("begin", "end", "begin")) << "the first cast's fallback is void";
    Wait(0.2f);
    EXPECT_THAT(skill.Phases, ElementsAre("begin", "end", "begin", "end"));
    EXPECT_FALSE(skill.OnCooldown()) << "it was never released";
}

TEST_F(SkillEngineTest, AStunDropsTheCastWithoutAnEndOrAPause) {
    StartFarFromTheFoe();
    const ProbeSkill& skill = Teach(1, Buff);
    Wait(2.1f);
    Skills().SpellStarted();
    AddEffect<StunAffliction>(A(), 0.2f);
    Step();
    EXPECT_FALSE(Skills().IsCasting());
    // This is longer than the stun of 0.2 seconds but shorter than the pause after a finished
    // cast, so being ready now proves that no pause was set.
    Wait(0.3f);
    EXPECT_TRUE(Skills().CheckSkills());
    // Long enough for the dropped cast's fallback to show itself, had it stayed alive.
    Wait(2);
    EXPECT_THAT(skill.Phases, ElementsAre("begin"));
}

TEST_F(SkillEngineTest, BuildingLeavesOutWhatIsReplacedOrUnknownAndSurvivesShortRows) {
    const Hero hero = PlainHero("hero");
    // 101 is replaced by 102, 103 has no row, and 4242 has a row but no skill behind it. 102 is
    // kept although its values are empty. 10003 asks for level 7 in a row of two values and gets
    // the last, 5.
    hero->Skills->SelectedSkills = {{101, 0}, {102, 0}, {103, 0}, {4242, 0}, {10003, 7}};
    AddRow(101, {{1}});
    AddRow(102, {}, {101});
    AddRow(4242, {{1}});
    AddRow(10003, {{3, 5}});
    const LogCapture log;
    StartFarFromTheFoe(hero);
    Wait(4);

    std::vector<int> ids;
    for (const auto& skill : hero->ArenaSkills) ids.push_back(skill->GetSkillID());
    EXPECT_THAT(ids, ElementsAre(102, 10003));
    EXPECT_EQ(A().GetUpdatedCharacterAttributes().Intellect, 5);
    EXPECT_EQ(log.Count("no row for skill 103"), 1);
    EXPECT_EQ(log.Count("skill 102 are incomplete"), 1);
}

TEST_F(SkillEngineTest, PassivesGiveTheirBonusWhenTheGearFits) {
    struct Case {
        ArmorClass Worn;
        KeshServer::WeaponType Wielded;
        KeshServer::UpdatedCharacterAttributes Totals;
        int WeaponDamage;
    };
    // The nth passive of each family gives 2^(n-1) at the second level; the second row is always 100.
    const Hero hero = PlainHero("hero");
    // Powers of two make each sum readable: a total of 1 + 4 names the passives that gave it.
    for (const int family : {10000, 20000, 30000}) {
        for (int n = 1; n <= 5; ++n) {
            AddRow(family + n, {{0, 1 << (n - 1)}, {0, 100}});
            hero->Skills->SelectedSkills[family + n] = 1;
        }
    }
    using enum KeshServer::WeaponType;
    for (const Case& row : {Case{ArmorClass::Light, Staff, {16, 4, 1 + 4 + 8 + 16, 2 + 4, 0, 0}, 8},
                            Case{ArmorClass::Heavy, Sword, {16, 4, 4, 1 + 4, 2, 100}, 8},
                            Case{ArmorClass::Medium, Bow, {16, 1 + 4 + 16, 4, 4 + 2, 0, 0}, 8 + 8}}) {
        hero->EquipedGear->Boots = Armour(0, row.Worn);
        // A piece without an armour class must not spoil the match of the boots.
        hero->EquipedGear->Back = Armour(0, ArmorClass::None);
        hero->EquipedGear->MainHand = Weapon(row.Wielded);
        hero->EquipedGear->OffHand = Armour();
        StartFarFromTheFoe(hero);
        EXPECT_EQ(A().GetUpdatedCharacterAttributes(), row.Totals) << static_cast<int>(row.Worn);
        EXPECT_EQ(Skills().GetWeaponDamage(), row.WeaponDamage);
    }
}

TEST_F(SkillEngineTest, TheTestSkillsBringTheirOwnNumbers) {
    const Hero hero = PlainHero("hero");
    hero->Skills->SelectedSkills = {{-555, 2}, {-556, 0}, {-557, 0}};
    for (const int id : {-555, -556, -557}) AddRow(id, {{999}});
    const LogCapture log;
    StartFarFromTheFoe(hero);
    // The shortened id matches all three skills, so one message is expected from each.
    EXPECT_EQ(log.Count("SetSkillValues not implemented for skill id: -55"), 3);
    // The row's 999 would show here if it were used.
    EXPECT_EQ(A(1).SkillMan->GetWeaponDamage(), 1000);

    // A last hit far ahead of the battle's clock holds back the hero's own blows, so the 15 the
    // foe loses come from the skill.
    A().LastHitTime = 1000;
    A(1).Health -= 15;
    Pin(B(), A().Position() + kRight);
    Wait(6);
    EXPECT_FALSE(A(1).IsHurt());
    EXPECT_EQ(B().MissingHealth(), 15);
}

}  // namespace
}  // namespace tavo::test
