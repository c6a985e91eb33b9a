/*
 * Runs real battles, mostly one hero against a dummy that is held in place, and checks movement,
 * attacks, health, display and the end of the fight. Tests either land hits and heals directly or
 * let the fighters act and read the blows off the dummy's falling health. Effects and changed
 * rules reach derived values such as attack speed and maximum health through an update, so a step
 * comes between the change and the check.
 */
#include <gmock/gmock.h>

#include "arena/battle/display/floating_damage_text_manager.h"
#include "arena/battle/display/health_bar_behaviour.h"
#include "arena/battle/fighter/hit.h"
#include "arena/battle/fighter/weapon_projectile.h"
#include "tests/support/battle_rig.h"
#include "tests/support/log_capture.h"

namespace tavo::test {
namespace {

using KeshServer::WeaponType;
using testing::ElementsAre;

class FighterTest : public testing::Test, public BattleRig {
protected:
    /// `hero` against one foe who only stands there.
    void StartAgainstDummy(const Hero& hero) {
        Start({hero}, {PlainHero("dummy")});
        Pin(B(), Vector3(0));
    }

    std::vector<int> NextHitsOnDummy(size_t count) {
        std::vector<int> hits;
        // Each change of health counts as one hit, so two blows within one frame would be added
        // up. If the wait gives up, the loop stops and the short list fails the caller's matcher.
        for (int before = B().Health; hits.size() < count && WaitUntil([&] { return B().Health != before; });) {
            // The exchange returns the old health and stores the new one as the base for the next
            // hit.
            hits.push_back(std::exchange(before, B().Health) - B().Health);
        }
        return hits;
    }
};

TEST_F(FighterTest, ArmourAndResistanceReduceTheirOwnKindOfDamage) {
    StartAgainstDummy(PlainHero("hero"));
    auto& buff = AddEffect<ArenaBuff>(A());
    struct Case {
        int Armor;
        int Physical;
    };
    // The rows fit a removed share of armour / (2 * armour + 400). 400 / 1200 takes a third off,
    // leaving 66, and -100 / 200 adds half. At -200 the divisor is zero and at -300 the share is
    // 1.5; both must give 0 and not a negative hit. At -800 the share is two thirds, leaving 33.
    for (const Case row : {Case{0, 100}, {400, 66}, {-100, 150}, {-200, 0}, {-300, 0}, {-400, 0}, {-800, 33}}) {
        buff.BonusArmor = row.Armor;
        EXPECT_EQ(A().CalculateDamageAfterReduction(100, false), row.Physical) << row.Armor;
        EXPECT_EQ(A().CalculateDamageAfterReduction(100, true), 100);
    }
}

TEST_F(FighterTest, HealthKeepsItsFractionWhenTheMaximumChangesAndHealsPastIt) {
    StartAgainstDummy(PlainHero("hero"));
    EXPECT_EQ(A().Health, 1000);
    Hit{500, kSpell, false, B()}.Land(A());
    auto& vigour = AddEffect<ArenaBuff>(A());
    // 20 vitality add 200 to the maximum. Health stays at one half, so 500 of 1000 becomes 600 of
    // 1200, and it returns to 500 once the buff has run out.
    vigour.BonusVitality = 20;
    vigour.ExpireIn(0.5f);
    Step();
    EXPECT_EQ(A().MaxHealth, 1200);
    EXPECT_EQ(A().Health, 600);
    Wait(0.6f);
    EXPECT_EQ(A().Health, 500);

    Healing{550, false, A()}.Land(A());
    EXPECT_EQ(A().Health, 1050);
    EXPECT_EQ(battle->BattleStats().GetDamageDone("dummy"), 500);
    EXPECT_EQ(battle->BattleStats().GetDamageReceived("hero"), 500);
    // The highest value covers healing too: 550 healed beats 500 damage.
    EXPECT_EQ(battle->BattleStats().GetMaxValue(), 550);
}

TEST_F(FighterTest, TwoWeaponsShareAnIntervalAndTakeTurns) {
    const Hero hero = PlainHero("hero", Weapon(WeaponType::Sword, 2));
    const auto axe = Weapon(WeaponType::Axe, 1);
    axe->MinDamage = axe->MaxDamage = 4;
    hero->EquipedGear->OffHand = axe;
    hero->BaseAttributes->Dexterity = 50;
    hero->BaseAttributes->Strength = 3;
    Rules().AttackSpeedPerDexterity = 0.01f;
    StartAgainstDummy(hero);

    // The mean of the intervals 2 and 1 is 1.5, which 50 dexterity at 0.01 a point brings down to
    // 1.
    EXPECT_FLOAT_EQ(A().AttackSpeed, 1);
    // Strength adds 3 to either weapon: 10 + 3 for the sword, 4 + 3 for the axe.
    EXPECT_THAT(NextHitsOnDummy(4), ElementsAre(13, 7, 13, 7));

    AddEffect<ArenaBuff>(A()).BonusAttackSpeed = 0.25f;
    AddEffect<ArenaAffliction>(A()).MalusAttackSpeed = 0.5f;
    Step();
    // The bonus divides the interval and the malus stretches it: 1 / 1.25 / 0.5 = 1.6. A smaller
    // number means faster blows, so the minimum set next raises the interval to 2.
    EXPECT_FLOAT_EQ(A().AttackSpeed, 1.6f);
    Rules().MinAttackSpeed = 2;
    Step();
    EXPECT_FLOAT_EQ(A().AttackSpeed, 2);
}

TEST_F(FighterTest, EveryWeaponLandsHitsThatGrowWithItsAttribute) {
    struct Case {
        WeaponType Type;
        int Damage;
        bool Melee;
    };
    using enum WeaponType;
    // The attributes are 1, 2 and 3, so the damage tells which one a weapon uses: 10 + 1 for the
    // melee weapons, 10 + 2 for the bow, 10 + 3 for the staff.
    for (const Case row : {Case{Axe, 11, true},
                           {Sword, 11, true},
                           {Mace, 11, true},
                           {GreatSword, 11, true},
                           {GreatAxe, 11, true},
                           {GreatHammer, 11, true},
                           {Bow, 12, false},
                           {Staff, 13, false},
                           {Wand, 11, false}}) {
        SCOPED_TRACE(static_cast<int>(row.Type));
        const Hero hero = PlainHero("hero", Weapon(row.Type));
        *hero->BaseAttributes = {.Strength = 1, .Dexterity = 2, .Intellect = 3};
        StartAgainstDummy(hero);
        EXPECT_THAT(NextHitsOnDummy(2), ElementsAre(row.Damage, row.Damage));
        EXPECT_EQ(A().DistanceTo(B()) < 2, row.Melee);
    }
}

TEST_F(FighterTest, AnEmptyHandFightsWithFists) {
    StartAgainstDummy(PlainHero("hero"));
    EXPECT_THAT(NextHitsOnDummy(2), testing::AllOf(testing::SizeIs(2), testing::Each(testing::AnyOf(1, 2))));
}

TEST_F(FighterTest, AnAttackThatNeverLandsDoesNotBlockTheNext) {
    StartAgainstDummy(PlainHero("hero", Weapon(WeaponType::Sword)));
    ASSERT_TRUE(WaitUntil([&] { return A().PerformingAutoAttack; }));
    // The swing is under way but has not landed, so moving the dummy now leaves it without a
    // target in reach.
    Step(3);
    Pin(B(), {6, 0, 0});
    EXPECT_THAT(NextHitsOnDummy(1), ElementsAre(10));

    StartAgainstDummy(PlainHero("hero", Weapon(WeaponType::Bow)));
    // An empty pool leaves the bow nothing to shoot. The projectiles are kept here and handed
    // back, after which a shot has to land again.
    const auto pool = std::exchange(A().ProjectilePool, {});
    Wait(2);
    A().ProjectilePool = pool;
    EXPECT_THAT(NextHitsOnDummy(1), ElementsAre(10));
}

TEST_F(FighterTest, ARootedFighterStandsAndASilencedOneStillAttacks) {
    StartAgainstDummy(PlainHero("hero", Weapon(WeaponType::Sword)));
    auto& affliction = AddEffect<ArenaAffliction>(A());
    affliction.Rooted = affliction.Silenced = true;
    Step();
    // The place is read after a step, when the root is already in force.
    const Vector3 place = A().Position();
    Wait(1);
    EXPECT_EQ(A().Position(), place);
    // A rooted fighter cannot walk to his foe, so the foe is put beside him.
    Pin(B(), place + kRight);
    EXPECT_THAT(NextHitsOnDummy(1), ElementsAre(10));
}

TEST_F(FighterTest, EveryRangedWeaponHitsWithAProjectileThatSticksForASecond) {
    for (const WeaponType type : {WeaponType::Bow, WeaponType::Staff, WeaponType::Wand}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The long interval keeps a second shot out of the test, which would reuse the missile or
        // add to the damage.
        StartAgainstDummy(PlainHero("hero", Weapon(type, 100)));
        const SceneObject& missile = A().ProjectilePool.at(0)->Object();
        ASSERT_THAT(NextHitsOnDummy(1), ElementsAre(10));
        EXPECT_TRUE(missile.IsActive() && missile.IsWithin(B().Object()));
        Wait(1.1f);
        // After its second the missile must be switched off and also detached from the dummy, or
        // it would stay among the dummy's children.
        EXPECT_FALSE(missile.IsActive() || missile.IsWithin(B().Object()));
        EXPECT_EQ(B().MissingHealth(), 10);
    }
}

TEST_F(FighterTest, AStateThatIsOvertakenBeforeItStartsRaisesNoEvent) {
    StartAgainstDummy(PlainHero("hero"));
    int events = 0;
    B().Object().Get<Animator>()->OnEvent.Add(this, [&events](FighterTest&, const AnimationEvent&) { ++events; });
    // The dummy's stunned state replaces this cast before it begins, so none of the cast's
    // animation events may fire.
    B().SetAnimation(Animation::CastSpell1, 1);
    Wait(0.5f);
    EXPECT_EQ(B().CharAnimator->CurrentAnim, Animation::Stunned);
    EXPECT_EQ(events, 0);
}

TEST_F(FighterTest, TheBarTrailsLossesAndNumbersComeFromAPool) {
    StartAgainstDummy(PlainHero("hero"));
    // The hero is kept out of reach, so his own blows add no numbers or losses.
    Pin(A(), {-5, 0, 0});
    const SegmentedBar& bar = *B().HealthBar->HBImage;
    const Hit hit{100, kStrike, true, A()};
    hit.Land(B());
    EXPECT_EQ(bar.Steps, 4);
    EXPECT_EQ(bar.DamagesPercent, 0);
    hit.Land(B());
    EXPECT_FLOAT_EQ(bar.Percent, 0.8f);
    // Two hits of 100 leave 800 of 1000. The trail shows only 0.1, as the first hit left it at 0.
    EXPECT_FLOAT_EQ(bar.DamagesPercent, 0.1f);

    const auto shown = [&] { return B().Object().GetAllInChildren<FloatingTextBehaviour>().size(); };
    Healing{0, true, A()}.Land(B());
    // A heal of 0 shows no number, so the two hits' numbers are all there is.
    EXPECT_EQ(shown(), 2u);
    for (int i = 0; i < 20; ++i) hit.DividedBy(100).Land(B());
    // 22 numbers have been asked for by now, but no more than 15 are shown at once.
    EXPECT_EQ(shown(), 15u);
    Wait(2.1f);
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(bar.DamagesPercent, 0);
}

TEST_F(FighterTest, TheLessArmouredStartFurtherBackAndSurplusHeroesStayOut) {
    Heroes team;
    for (const int armor : {40, 10, 70, 99}) team.emplace_back(PlainHero("hero"))->EquipedGear->Chest = Armour(armor);
    for (const Hero& hero : team) hero->EquipedGear->MainHand = Weapon(WeaponType::Bow);
    const LogCapture log;
    Start(team, {PlainHero("foe", Weapon(WeaponType::Bow))});

    ASSERT_EQ(battle->TeamA.size(), 3u);
    EXPECT_EQ(log.Count("left out"), 1);
    // The most armoured of the three, 70, stands in front, then 40 and 10, each one unit further
    // back. The hero with 99 is left out although he has the most, so places are given in list
    // order before armour is compared.
    for (size_t slot = 0; const float setBack : {1.0f, 2.0f, 0.0f}) {
        EXPECT_NEAR(battle->TeamAPositions[slot]->Position().x - A(slot).Position().x, setBack, 0.01f);
        ++slot;
    }
    EXPECT_EQ(B().EnemyTarget, &A(2));
}

TEST_F(FighterTest, TheEndIsReportedOnceAndStopsDamageButNotHealing) {
    Start({PlainHero("hero")}, {PlainHero("first"), PlainHero("second")});
    Hit{1000, kSpell, false, A()}.Land(B(0));
    Step();
    EXPECT_EQ(A().EnemyTarget, &B(1));
    EXPECT_THAT(outcomes, ElementsAre());

    // The order matters: this kill decides the battle, so the blow at the hero after it does
    // nothing while the heal still counts, giving 1005. The second step would bring out a repeated
    // report.
    Hit{1000, kSpell, false, A()}.Land(B(1));
    Hit{1000, kSpell, false, B()}.Land(A());
    Healing{5, false, A()}.Land(A());
    Step(2);
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(A().Health, 1005);
    EXPECT_FALSE(A().EnemyTarget);
}

}  // namespace
}  // namespace tavo::test
