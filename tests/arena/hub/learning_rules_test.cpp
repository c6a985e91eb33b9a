/*
 * Tests which skills may be learned, given the points earned, the classes already taken,
 * prerequisites and level limits. The fixture fills the rows once; a test then swaps the learned
 * skills, and the rules object, built only once, has to see both changes. Learned levels count
 * from 0, so a skill at level n has cost n + 1 points.
 */
#include "arena/hub/skill_tree/learning_rules.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

class LearningRulesTest : public testing::Test {
protected:
    using enum KeshServer::CharacterClasses;
    using Learned = KeshServer::Dictionary<int, int>;
    // The first id is 0, and it is also a prerequisite below, so a required id of 0 must count as
    // a real one.
    enum Id {
        kSlash,
        kCleave,
        kBerserk,
        kBash,
        kFireball,
        kSmite,
        kPlate,
        kPlateMastery,
        kCloth,
        kLeather,
        kClassless,
        kUnknown
    };

    LearningRulesTest() {
        Add(kSlash, Warrior).MaxSkillLevel = 2;
        Add(kCleave, Warrior).RequiredSkillId = kSlash;
        Add(kBerserk, Warrior).RequiredPointsInClass = 5;
        Add(kBash, Guardian);
        Add(kFireball, Mage);
        Add(kSmite, Priest);
        Add(kPlate, Warrior | Guardian | Paladin);
        Add(kPlateMastery, Warrior | Guardian | Paladin).RequiredPointsInClass = 4;
        Add(kCloth, Mage | Warlock | Priest);
        Add(kLeather, Assassin | Druid | Ranger);
        Add(kClassless, None);
    }

    // Returns the new row so that the caller can set what differs. Rows are held by pointer, so
    // the reference outlives growth of the list.
    LearningRules::Row& Add(int id, KeshServer::CharacterClasses classes) {
        return *rows.emplace_back(std::make_shared<LearningRules::Row>(
            LearningRules::Row{.SkillClass = classes, .SkillId = id, .MaxSkillLevel = 4}));
    }

    void Learn(const Learned& learned, int totalPoints = 20) {
        skills.TotalPoints = totalPoints;
        skills.SelectedSkills = learned;
        // The count reads the learned skills, so they have to be in place first.
        skills.PointsSpent = rules.CountPointsSpent();
    }

    KeshServer::List<LearningRules::Row> rows;
    KeshServer::CharacterSkills skills;
    // Declared after the rows and skills it is built from, since members are initialised in this
    // order.
    LearningRules rules{rows, skills};
};

TEST_F(LearningRulesTest, DecidesWhatMayBeLearned) {
    // Slash at 0 and cleave at 1 cost 1 + 2 = 3 points, so a total of 4 leaves one and a total of
    // 3 none. Slash has a maximum of 2 and may be raised from 1 but not from 2. For berserk, slash
    // at 2 and cleave at 0 make 3 + 1 = 4 of the 5 points needed; cleave at 1 makes it 5.
    const struct {
        const char* Case;
        Learned Has;
        int Wish;
        bool Allowed;
        int TotalPoints = 20;
    } cases[] = {
        {"a first skill", {}, kSlash, true},
        {"a skill without a row", {}, kUnknown, false},
        {"the last point", {{kSlash, 0}, {kCleave, 1}}, kSlash, true, 4},
        {"no point left", {{kSlash, 0}, {kCleave, 1}}, kSlash, false, 3},
        {"more spent than earned", {{kSlash, 0}, {kCleave, 1}}, kSlash, false, 2},
        {"a count that would overflow", {{kBash, INT_MAX}, {kCleave, 5}}, kSlash, false},
        {"a second class", {{kSlash, 0}}, kFireball, true},
        {"a third class", {{kSlash, 0}, {kFireball, 0}}, kSmite, false},
        {"more of the two classes", {{kSlash, 0}, {kFireball, 0}}, kFireball, true},
        {"shared with one of the two", {{kSlash, 0}, {kFireball, 0}}, kCloth, true},
        {"shared with neither", {{kSlash, 0}, {kFireball, 0}}, kLeather, false},
        {"shared skills take no class's place", {{kPlate, 0}, {kLeather, 0}, {kFireball, 0}}, kSmite, true},
        {"a point short in the class", {{kSlash, 2}, {kCleave, 0}}, kBerserk, false},
        {"just enough in the class", {{kSlash, 2}, {kCleave, 1}}, kBerserk, true},
        {"shared points count for the class", {{kSlash, 2}, {kPlate, 1}}, kBerserk, true},
        {"another class's points do not", {{kSlash, 2}, {kBash, 4}}, kBerserk, false},
        {"each class's points count for a shared skill", {{kSlash, 1}, {kBash, 1}}, kPlateMastery, true},
        {"without the prerequisite", {{kPlate, 3}}, kCleave, false},
        {"with the prerequisite's first level", {{kSlash, 0}}, kCleave, true},
        {"the last level", {{kSlash, 1}}, kSlash, true},
        {"past the last level", {{kSlash, 2}}, kSlash, false},
    };
    for (const auto& [name, has, wish, allowed, totalPoints] : cases) {
        Learn(has, totalPoints);
        EXPECT_EQ(rules.CanLearn(wish), allowed) << name;
    }
}

TEST_F(LearningRulesTest, CountsPointsByClass) {
    // The costs are 1, 2, 4, 8 and 16, so a sum shows which skills were counted. The skill without
    // a row still counts as spent but belongs to no class.
    Learn({{kSlash, 0}, {kFireball, 1}, {kPlate, 3}, {kClassless, 7}, {kUnknown, 15}});
    EXPECT_EQ(rules.CountPointsSpent(), 31);
    EXPECT_EQ(rules.ActiveClasses(), Warrior | Mage);

    // A single class counts the skills that include it: 1 + 4 for the warrior. A combination
    // counts those lying wholly within it, the classless one too: 1 + 4 + 8 = 13 for the three,
    // and 1 + 2 + 8 = 11 for warrior and mage, where the shared plate skill drops out.
    const std::pair<KeshServer::CharacterClasses, int> cases[] = {
        {Warrior, 5}, {Guardian, 4}, {Mage, 2}, {Druid, 0}, {Warrior | Guardian | Paladin, 13}, {Warrior | Mage, 11}};
    for (const auto& [classes, points] : cases)
        EXPECT_EQ(rules.PointsSpentIn(classes), points) << static_cast<int>(classes);
}

}  // namespace
}  // namespace tavo
