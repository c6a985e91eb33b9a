/*
 * Plays the lobby's skill tree: spending points, prerequisites, resets, refused saves and the
 * match between the icons and the server's rows. Tests plant the hero's skills with Open, which
 * must come before anything that taps the tree, then compare the screen with the hero saved on the
 * server. Saved levels count from zero, so a saved 2 reads as 3/5, a saved 0 as 1/5 and a missing
 * entry as 0/5.
 */
#include "arena/battle/flow/arena_rules.h"
#include "arena/hub/common/record_names.h"
#include "arena/hub/skill_tree/skills_ui_manager.h"
#include "protocol/messages/arena_requests.h"
#include "scenes/arena/skill_tree/tree_plans.h"
#include "tests/support/layout_audit.h"
#include "tests/support/lobby_fixture.h"

namespace tavo {
namespace {

class SkillTreeScreen : public test::LobbyFixture {
protected:
    using Learned = KeshServer::Dictionary<int, int>;

    // `points` is the total, including those already spent on `learned`: 3 points with one level
    // learned read as "Points: 2" in the header.
    void Open(int points, const Learned& learned = {}) {
        Prepare([&](server::Player& owner) { *owner.Arena.Hero.Skills = {points, 0, learned}; });
        EnterLobby();
        player.Tap("Tabs/Skills");
    }

    void TurnTo(const std::string& heroClass) { player.Tap("Classes/" + heroClass); }

    static SkillsUIManager& Manager() { return *FindComponent<SkillsUIManager>(); }
    // Bright means that the image has exactly the colour white. The id must belong to an icon of
    // the tree, as the search result is used without a check.
    static bool IsBright(int skillId) {
        const auto icon =
            std::ranges::find(Manager().SkillIcons, skillId, [](const auto& one) { return one->SkillID; });
        return (*icon)->SkillImage->GetColor() == kWhite;
    }
    Learned Saved() { return SavedHero().Skills->SelectedSkills; }
};

TEST_F(SkillTreeScreen, LearningOpensWhatBuildsOnItUntilThePointsAreSpent) {
    Open(4);
    EXPECT_EQ(player.Reads("Header/Points"), "Points: 4");
    player.ScreenshotAllSizes("skills_fresh");
    TurnTo("Mage");
    player.Tap("Skill 102");
    EXPECT_TRUE(player.Sees("Requires 3 more points in class"));
    EXPECT_FALSE(player.CanTap("Learn"));

    player.Tap("Skill 101");
    // Skill 102 wants three points in the class, so it is checked as dark with 0, 1 and 2 spent
    // and must light up after the third.
    for (int level = 0; level < 3; ++level) {
        EXPECT_FALSE(IsBright(102));
        player.Tap("Learn");
    }
    player.WaitForText("Points: 1");
    EXPECT_EQ(player.Reads("Skill 101"), "3/5");
    EXPECT_EQ(player.Reads("InfoPanel/Heading"), "3/5 Fireball");
    EXPECT_TRUE(IsBright(102));
    player.Wait(0.2f);
    player.Screenshot("skills_learned");

    player.Tap("Skill 102");
    player.Tap("Learn");
    player.WaitForText("Points: 0");
    // Three levels of 101 are saved as 2, and the first level of 102 as 0.
    EXPECT_EQ(Saved(), (Learned{{101, 2}, {102, 0}}));
    EXPECT_FALSE(player.CanTap("Learn"));
    // A learned skill stays bright with no points left, while 103, which was never learned, stays
    // dark.
    EXPECT_TRUE(IsBright(101));
    EXPECT_FALSE(IsBright(103));

    EXPECT_FALSE(player.SeesWidget("Counters")) << "the class tabs take their room";
    player.Tap("Tabs/Battle");
    EXPECT_TRUE(player.SeesWidget("Counters"));
}

TEST_F(SkillTreeScreen, OpensOnTheHerosClassAndAResetForgetsEverything) {
    // The levels add up to 1 + 5 + 2 + 3 + 2 = 13 of the 20 points, so 7 are left and Learn can
    // still be tapped.
    Open(20, {{701, 0}, {501, 4}, {502, 1}, {503, 2}, {30003, 1}});
    player.Tap("Skill 502");
    EXPECT_EQ(player.Reads("Header/Class"), "Ranger");
    EXPECT_TRUE(player.CanTap("Learn"));
    player.ScreenshotAllSizes("skills_ranger");
    TurnTo("Warrior");
    EXPECT_EQ(player.Reads("Skill 701"), "1/5");
    EXPECT_FALSE(IsBright(101)) << "a third class";

    player.Tap("Header/Reset");
    player.WaitForText("Points: 20");
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(player.Reads("Skill 701"), "0/5");
    // The Mage's first skill was dark while the hero had levels in two other classes, and opens
    // again once those are forgotten.
    EXPECT_TRUE(IsBright(101));
    EXPECT_FALSE(player.CanTap("Learn")) << "the skill shown has lost its prerequisite";
}

TEST_F(SkillTreeScreen, ARefusedSaveLeavesTheViewAsItWas) {
    Open(3, {{701, 0}});
    Refuse<KeshServer::UpdateCharacterRequest>();
    player.Tap("Skill 701");
    player.Tap("Learn");
    player.WaitForText("Not now");
    EXPECT_FALSE(player.CanTap("Learn"));

    player.Tap("Header/Reset");
    // Nothing is expected to change, so there is no text to wait for. The steps give a wrong
    // change the time to show itself.
    player.Step(3);
    EXPECT_EQ(player.Reads("Header/Points"), "Points: 2");
    EXPECT_EQ(player.Reads("Skill 701"), "1/5");
    EXPECT_EQ(Saved(), (Learned{{701, 0}}));
}

TEST_F(SkillTreeScreen, AnIconWithoutARowOpensNoDetails) {
    Open(3);
    // Removed only after the lobby is open, so the icon of 702 is there but its row is not.
    std::erase_if(Hub().ArenaData->ArenaDataConfig->ArenaSkillData,
                  [](const auto& row) { return row->SkillId == 702; });
    // Opens the panel with a skill that still has its row. Otherwise the last check would pass
    // even if tapping 702 did nothing.
    player.Tap("Skill 701");
    EXPECT_TRUE(player.SeesWidget("InfoPanel"));
    player.Tap("Skill 702");
    EXPECT_FALSE(player.SeesWidget("InfoPanel"));
}

TEST_F(SkillTreeScreen, ShowsEveryRowOfTheServerWithItsPrerequisiteAndReadsOnTheNarrowestScreen) {
    options.Size = {1024, 768};
    Open(3);
    for (const FamilyPlan& family : SkillTreePlans()) {
        for (const ClassPlan& plan : family.Classes) {
            TurnTo(NameOf(plan.Class));
            // The family's passives are gone through again under each of its classes, because
            // every class tab has to show them.
            for (const auto& places : {family.Passives, plan.Skills}) {
                for (const SkillPlace& place : places) {
                    SCOPED_TRACE(place.SkillId);
                    const auto row = FindSkillRow(place.SkillId);
                    ASSERT_TRUE(row);
                    // A row can name several classes, so this tests for the flag and not for
                    // equality.
                    EXPECT_TRUE(HasFlag(row->SkillClass, plan.Class));
                    EXPECT_EQ(row->RequiredSkillId, place.BuildsOn);
                    player.TapAt(player.PointOf(fmt::format("Skill {}", place.SkillId)));
                    EXPECT_EQ(player.Reads("InfoPanel/Name"), row->SkillName);
                    EXPECT_THAT(test::AuditLayout(), testing::IsEmpty());
                }
            }
            player.Screenshot("skills_" + NameOf(plan.Class));
        }
    }
    // The loop proves that each planned place has a row. The equal counts catch a row of the
    // server that has no icon.
    EXPECT_EQ(Manager().SkillIcons.size(), ArenaRules().ArenaSkillData.size());
}

}  // namespace
}  // namespace tavo
