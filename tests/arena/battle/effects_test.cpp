/*
 * Lays effects on fighters in a small battle, lands hits or lets time pass, and checks the health
 * that is lost. Most hits go through a helper that returns the victim's real loss, so whatever a
 * shield, mark or link does to the damage shows in its result. Tests that run a table start a new
 * battle for each row, so no wound or effect carries over.
 */
#include <gmock/gmock.h>

#include "arena/battle/effects/afflictions.h"
#include "arena/battle/effects/damage_links.h"
#include "arena/battle/effects/shields.h"
#include "arena/battle/effects/stat_buffs.h"
#include "arena/battle/effects/weapon_buffs.h"
#include "tests/support/battle_rig.h"

namespace tavo::test {
namespace {

/// Two against two, all standing still.
class BuffsAndAfflictionsTest : public testing::Test, public BattleRig {
protected:
    BuffsAndAfflictionsTest() { Reset(); }

    void Reset() {
        Start({PlainHero("a0"), PlainHero("a1")}, {PlainHero("b0"), PlainHero("b1")});
        for (CharacterBehaviour* fighter : {&A(0), &A(1), &B(0), &B(1)}) Pin(*fighter, fighter->Position());
    }

    /// What `victim` loses by a hit from the second foe.
    int Take(CharacterBehaviour& victim, int damage, DamageKind kind = kSpell) {
        const int before = victim.Health;
        Hit{damage, kind, false, B(1)}.Land(Fighter(victim));
        return before - victim.Health;
    }

    const EffectObject unseen;
};

TEST_F(BuffsAndAfflictionsTest, LinksPassOnTheirShare) {
    struct Case {
        bool Trust;
        int Percent, Damage, Kept, Passed;
    };
    // A share of 2.5 passes on as 2, but one of 0.3 still passes 1. At 150 percent trust hands
    // over no more than the hit itself, 10, while pain deals the full 15; the victim keeps 0 in
    // both.
    for (const Case row :
         {Case{true, 25, 10, 8, 2}, {true, 10, 3, 2, 1}, {true, 150, 10, 0, 10}, {false, 150, 10, 0, 15}}) {
        Reset();
        if (row.Trust) {
            AddEffect<ChainOfTrust>(A(0), unseen, A(0), A(1), row.Percent, 5.0f);
        } else {
            AddEffect<ChainOfPain>(A(0), unseen, A(0), A(1), row.Percent, 5.0f);
        }
        EXPECT_EQ(Take(A(0), row.Damage), row.Kept) << row.Percent;
        EXPECT_EQ(A(1).MissingHealth(), row.Passed) << row.Percent;
    }
    Take(A(1), 2000);
    EXPECT_EQ(Take(A(0), 10), 10) << "a link to the dead passes nothing";
}

TEST_F(BuffsAndAfflictionsTest, AHitGoesRoundARingOfLinksOnce) {
    AddEffect<ChainOfTrust>(A(0), unseen, A(0), A(1), 50, 5.0f);
    AddEffect<ChainOfPain>(A(1), unseen, A(1), B(0), 50, 5.0f);
    AddEffect<ChainOfTrust>(B(0), unseen, B(0), B(1), 50, 5.0f);
    AddEffect<ChainOfPain>(B(1), unseen, B(1), A(0), 50, 5.0f);
    // Each fighter keeps half and passes half: 80, 40, 20, 10. The last 10 come back to the first
    // fighter, who takes them whole because his link has already served this hit.
    EXPECT_EQ(Take(A(0), 160), 80 + 10);
    EXPECT_EQ(A(1).MissingHealth(), 40);
    EXPECT_EQ(B(0).MissingHealth(), 20);
    EXPECT_EQ(B(1).MissingHealth(), 10);
}

TEST_F(BuffsAndAfflictionsTest, AShieldWearsDownAndActsBeforeAMark) {
    // The mark goes on first, yet the shield must act first. The second hit finds 20 of the 50
    // left, so 10 get through and grow by half to 15. With the mark first, 45 would have worn the
    // shield on the opening hit.
    AddEffect<HuntersMarkAffliction>(A(), 5.0f, 0.5f);
    AddEffect<PriestShield>(A(), unseen, A(), 50, 5.0f);
    EXPECT_EQ(Take(A(), 30), 0);
    EXPECT_EQ(Take(A(), 30), 15);
    EXPECT_EQ(Take(A(), 30), 45);
}

TEST_F(BuffsAndAfflictionsTest, AFireShieldAnswersOnlyWeaponStrikes) {
    AddEffect<FireShieldBuff>(A(), unseen, A(), 7, false, 5.0f);
    // The attacker wears the same shield, so a reflected 7 that set off an answer of its own would
    // cost the victim more than 10. A total of 7 after four hits means that one kind was answered.
    AddEffect<FireShieldBuff>(B(1), unseen, B(1), 7, false, 5.0f);
    for (const DamageKind kind : {kStrike, kCleave, kMagicBlow, kSpell}) EXPECT_EQ(Take(A(), 10, kind), 10);
    EXPECT_EQ(B(1).MissingHealth(), 7);
}

TEST_F(BuffsAndAfflictionsTest, UndyingRageHoldsFromTheFirstLethalHitForItsDuration) {
    AddEffect<UndyingRageBuff>(A(), unseen, 1.0f, A());
    // Three seconds exceed the duration of one, which shows that the clock starts at the lethal
    // hit. The fighter is then held at 1 health after 0.9 seconds and dies after 1.1.
    Wait(3);
    Take(A(), 5000);
    Wait(0.9f);
    Take(A(), 5);
    EXPECT_EQ(A().Health, 1);
    Wait(0.2f);
    Take(A(), 5);
    EXPECT_TRUE(A().Dead);
}

TEST_F(BuffsAndAfflictionsTest, AnAuraEndsForEveryoneWithItsSource) {
    AddEffect<AuraOfHeavensBuff>(A(1), unseen, A(0), *A(1).SkillMan,
                                 KeshServer::UpdatedCharacterAttributes{.Armor = 400});
    // 400 armour takes a third off a strike: 90 becomes 60.
    EXPECT_EQ(Take(A(1), 90, kStrike), 60);
    Take(A(0), 5000);
    Step();
    EXPECT_EQ(Take(A(1), 90, kStrike), 90);
}

/// Counts its updates.
struct TallyBuff : ArenaBuff {
    void Update() override { ++Updates; }
    int Updates = 0;
};

TEST_F(BuffsAndAfflictionsTest, AnAuraThatEndsLetsTheEffectsAfterItUpdateInTheSameFrame) {
    AddEffect<AuraOfHeavensBuff>(A(1), unseen, A(0), *A(1).SkillMan, KeshServer::UpdatedCharacterAttributes{});
    // These two stand behind the aura in the list. If its removal shifted the list under the
    // running loop, the first of them would miss its update.
    const TallyBuff& next = AddEffect<TallyBuff>(A(1));
    const TallyBuff& later = AddEffect<TallyBuff>(A(1));
    Take(A(0), 5000);
    Step();
    EXPECT_EQ(A(1).SkillMan->ActiveBuffs.size(), 2);
    EXPECT_EQ(next.Updates, 1);
    EXPECT_EQ(later.Updates, 1);
}

TEST_F(BuffsAndAfflictionsTest, PoisonStacksForEachPoisonerAndTicksPastItsExpiry) {
    const auto poisonWith = [&](CharacterBehaviour& poisoner, int hits) {
        AddEffect<PoisonWeaponBuff>(poisoner, EffectPool(), EffectPool(), poisoner, 9.0f, Poison{4, 3, 2.5f});
        // The hit carries 0 damage, so what the foe loses is poison alone.
        for (int i = 0; i < hits; ++i) poisoner.SkillMan->OnBeforeDeliverDamage(0, false, &B(), true);
    };
    poisonWith(A(0), 5);
    poisonWith(A(1), 1);
    Wait(1.5f);
    // Five hits count as three stacks, 3 * 4 = 12, and the second poisoner's single hit adds 4
    // beside them. By the end three rounds have ticked, though the poison lasts only 2.5 seconds.
    EXPECT_EQ(B().MissingHealth(), 12 + 4);
    Wait(4);
    EXPECT_EQ(B().MissingHealth(), 3 * (12 + 4));
}

TEST_F(BuffsAndAfflictionsTest, CursesTickOnceForEachSecondBegun) {
    struct Case {
        int Total;
        float Seconds, Amplification;
        int Lost;
    };
    // The total is split over its seconds in whole numbers: 100 over 3 gives 33 a tick, 99 in all,
    // and 2 over 3 gives nothing. 2.5 seconds make three ticks of 40, hence 120. Amplification
    // applies to the tick: 10 becomes 15, three times.
    for (const Case row : {Case{100, 3, 0, 99}, {100, 2.5f, 0, 120}, {30, 3, 0.5f, 45}, {2, 3, 0, 0}, {100, 0, 0, 0}}) {
        Reset();
        AddEffect<BloodPlagueAffliction>(B(), EffectPool(), B(), Hit{row.Total, kSpell, false, A()}, row.Amplification,
                                         row.Seconds);
        Wait(4);
        EXPECT_EQ(B().MissingHealth(), row.Lost) << row.Total << " over " << row.Seconds;
    }
}

}  // namespace
}  // namespace tavo::test
