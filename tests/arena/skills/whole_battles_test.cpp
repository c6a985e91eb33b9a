/*
 * Fights whole battles between teams built from a number, which picks the classes and the level
 * and serves as the seed, so a failing battle can be repeated from its number. The tests watch
 * that battles end without warnings, repeat exactly, stay in view and leave nothing behind.
 * Soaking runs many more of them than the usual short pass.
 */
#include <set>

#include <gmock/gmock.h>

#include "arena/battle/display/health_bar_behaviour.h"
#include "arena/battle/skill_engine/arena_skill.h"
#include "engine/scene/scenes.h"
#include "tests/support/battle_rig.h"
#include "tests/support/log_capture.h"
#include "tests/support/player.h"
#include "tests/support/soak.h"

namespace tavo::test {
namespace {

constexpr int kClassCount = 9;
constexpr float kLongestBattleSeconds = 300;

// Each class is a single bit. The remainder is taken before the shift, so 10 gives 1 << 1 = 2.
KeshServer::CharacterClasses ClassNumber(int number) {
    return static_cast<KeshServer::CharacterClasses>(1 << number % kClassCount);
}

/// The leaders go through every pairing of classes, and the level through the whole game.
void StartBattle(BattleRig& rig, int number) {
    // Ranges from 2 to 14.
    const int level = 2 + number % 13;
    // Number 23 sets class 23 % 9 = 5 against 23 / 9 = 2, so 81 numbers in a row cover every
    // pairing of leaders.
    const int other = number / kClassCount;
    rig.Start(
        rig.ServerTeam({ClassNumber(number), ClassNumber(number + 3 + other), ClassNumber(number * 2 + 1)}, level),
        rig.ServerTeam({ClassNumber(other), ClassNumber(number * 4 + 2), ClassNumber(number + other * 5 + 7)}, level),
        number);
}

void NoteCasts(const Team& team, std::set<int>& cast) {
    for (const Fighter& fighter : team) {
        for (const auto& skill : fighter->SkillMan->CharacterSkills) {
            // A cooldown is the trace a cast leaves, and it may pass again, so this must be called
            // throughout the battle. The set ignores repeats.
            if (skill->HasAnyOf(ArenaSkill::Active) && skill->OnCooldown()) cast.insert(skill->GetSkillID());
        }
    }
}

TEST(WholeBattles, AllEndWithoutAComplaintAndUseEverySkill) {
    constexpr size_t kActiveSkills = 60;
    BattleRig rig;
    const LogCapture log;
    std::set<int> cast;
    for (int number = 0; number < (Soaking() ? 500 : 9); ++number) {
        // The short pass uses 5, 15 and so on up to 85, whose remainders by 9 are all different,
        // so each class leads once.
        StartBattle(rig, Soaking() ? number : number * 10 + 5);
        // The condition also collects the casts, as it is evaluated while the battle runs.
        const auto hasEnded = [&] {
            NoteCasts(rig.battle->TeamA, cast);
            NoteCasts(rig.battle->TeamB, cast);
            return !rig.outcomes.empty();
        };
        EXPECT_TRUE(rig.WaitUntil(hasEnded, kLongestBattleSeconds)) << "battle " << number;
    }
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty());
    EXPECT_GE(cast.size(), Soaking() ? kActiveSkills : kActiveSkills * 2 / 3) << testing::PrintToString(cast);
}

TEST(WholeBattles, TheSameSeedGivesTheSameStatistics) {
    const auto fight = [] {
        BattleRig rig;
        StartBattle(rig, 22);
        rig.WaitUntil([&] { return !rig.outcomes.empty(); }, kLongestBattleSeconds);
        // Returned by value, so the statistics outlive the rig.
        return rig.battle->BattleStats();
    };
    const BattleStatsRecorder first = fight();
    // Without this, two empty records would pass as equal.
    EXPECT_GT(first.GetMaxValue(), 0);
    EXPECT_EQ(fight(), first);
}

TEST(WholeBattles, TheCameraKeepsTheFightersInView) {
    BattleRig rig;
    Player player;
    player.Resize(1280, 720);
    StartBattle(rig, 23);
    for (int moment = 0; moment < 8; ++moment) {
        player.Wait(moment == 0 ? 0.6f : 1.3f);
        for (const Fighter& fighter : Living(rig.battle->TeamB)) {
            const Vector3 bar = fighter->HealthBar->MainPanel->Position();
            EXPECT_TRUE(Rect({0, 0}, {1280, 720}).Contains(Vector2(bar))) << "moment " << moment;
        }
        player.Screenshot("battle_" + std::to_string(moment));
    }
}

TEST(WholeBattles, LeavingAtAnyMomentTakesEverythingAlong) {
    BattleRig rig;
    for (int number = 10; number < 13; ++number) {
        StartBattle(rig, number);
        // Leaves after 4, 4.7 and 5.4 seconds.
        rig.Wait(static_cast<float>(number) * 0.7f - 3);
        const Ref<Scene> scene = rig.battle->Object().GetScene();
        const size_t elsewhere = EngineState<Scenes>().TopObjects().size() - scene->TopObjects().size();
        rig.Leave();
        // Gives anything delayed by the battle time to appear after its scene has gone.
        rig.Wait(10);
        EXPECT_EQ(EngineState<Scenes>().TopObjects().size(), elsewhere);
        EXPECT_EQ(elsewhere, 1u) << "only the state hub";
    }
}

}  // namespace
}  // namespace tavo::test
