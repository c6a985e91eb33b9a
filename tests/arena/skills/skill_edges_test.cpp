/*
 * Checks what happens to skills when a cast is refused, interrupted or left without a target, and
 * how the game describes them. Most tests set the stage, run to the release or into the wind-up,
 * disturb the battle there and then look at the blows noted, the objects showing or the fighters'
 * state. Set starts a new battle and clears the notes, so a test can go through several skills in
 * one loop.
 */
#include <regex>

#include "engine/scene/scene.h"
#include "tests/arena/skills/skill_stage.h"

namespace tavo::test {
namespace {

class SkillEdgesTest : public SkillStage {
protected:
    /// Effects that no fighter carries.
    int LooseEffectsShowing() const {
        // Effects on a fighter sit below that fighter's object, so only the scene's top objects
        // are looked at. The battle has active top objects of its own, which makes the number
        // useful only against an earlier count.
        const auto objects = battle->Object().GetScene().TopObjects();
        return static_cast<int>(std::ranges::count_if(objects, [](const SceneObject* top) { return top->IsActive(); }));
    }

    // Deals far more than the 1,000 health of a fighter as a spell from the caster, who may be a
    // victim too. On a foe the hit is also noted as a blow.
    void Fell(std::initializer_list<Who> victims) {
        for (const Who who : victims) Hit{5000, kSpell, false, Of(Caster)}.Land(Of(who));
    }

    static std::string Description(int id, int level) {
        return EngineState<SkillRegistry>().Build(*UniformRow(id), nullptr, level)->GetSkillValuesDescription(level);
    }
};

TEST_F(SkillEdgesTest, AWeaponThatDoesNotFitKeepsASkillFromBeingCast) {
    for (const auto& [id, kit] : {std::pair{401, Kit::GreatAxe},
                                  {402, Kit::SwordAndShield},
                                  {407, Kit::GreatAxe},
                                  {501, Kit::Staff},
                                  {504, Kit::Staff},
                                  {506, Kit::Staff},
                                  {602, Kit::Staff},
                                  {701, Kit::Bow},
                                  {703, Kit::TwoSwords},
                                  {804, Kit::TwoSwords},
                                  {807, Kit::GreatAxe},
                                  {901, Kit::Staff}}) {
        Set(id, kit);
        EXPECT_FALSE(Of(Caster).SkillMan->CharacterSkills.at(0)->CanBeCast()) << id;
    }
}

// The stun right after the release lets only the first blow out. The next cast must then bring its
// full number, 1 + 2 = 3 blows for 402 and 1 + 6 = 7 for 506; resuming where it stopped would give
// fewer.
TEST_F(SkillEdgesTest, ADroppedComboOrVolleyStartsFromItsBeginning) {
    for (const auto& [id, kit, blowsPerCast] : {std::tuple{402, Kit::TwoSwords, 2u}, {506, Kit::Bow, 6u}}) {
        Set(id, kit);
        ASSERT_TRUE(RunToRelease());
        AddEffect<StunAffliction>(Of(Caster), 0.5f);
        Run(1.5f);
        ASSERT_EQ(blows.size(), 1u) << id;
        // Passes the 90 seconds of cooldown in a single step. Durations[0][1] is the value for the
        // level that Set selects.
        engine.Step(UniformRow(id)->Durations[0][1]);
        Run(3);
        EXPECT_EQ(blows.size(), 1 + blowsPerCast) << id;
    }
}

TEST_F(SkillEdgesTest, TheLateHideOfAMissileSparesItsNextFlight) {
    Set(101, Kit::Staff);
    // Puts the foes 10 away, at -2, 0 and 2 across, so that each bolt has a long flight.
    for (const Who who : {Foe, NearFoe, FarFoe}) Pin(Of(who), {10, 0, static_cast<float>(who - NearFoe) * 2});
    // Each bolt is under way two seconds after the one before has hit.
    const auto row = UniformRow(101);
    row->Durations[0] = {1.85f, 1.85f};
    // UniformRow makes a new row at every call, so the shortened cooldown reaches only the skill
    // that is handed the row here.
    Of(Caster).SkillMan->CharacterSkills.at(0)->SetSkillValues(*row);
    // Each call has its own limit of six seconds, which gives three casts more time than a single
    // call would.
    ASSERT_TRUE(RunToRelease(1) && RunToRelease(3));
    Run(0.7f);
    EXPECT_EQ(blows.size(), 3u);
}

TEST_F(SkillEdgesTest, ADroppedCastTakesItsWindUpBack) {
    for (const auto& [id, kit] : {std::pair{603, Kit::Bow}, {404, Kit::TwoSwords}, {903, Kit::GreatAxe}}) {
        Set(id, kit);
        // Taken before the wind-up starts, as the count to which the scene must return.
        const int before = LooseEffectsShowing();
        ASSERT_TRUE(WaitUntil([&] { return LooseEffectsShowing() > before; }));
        // Makes sure that the wind-up was caught before the release; otherwise the cast would no
        // longer be the one being dropped.
        ASSERT_TRUE(releases.empty()) << id;
        // Pinning the caster is what interrupts the cast.
        Pin(Of(Caster), Vector3(0));
        Run(1);
        EXPECT_EQ(LooseEffectsShowing(), before) << id;
    }
}

TEST_F(SkillEdgesTest, ACastThatOutlivesTheLastFoeEndsHarmlessly) {
    for (const auto& [id, kit] : {std::pair{101, Kit::Staff},
                                  {106, Kit::Staff},
                                  {205, Kit::Staff},
                                  {206, Kit::Staff},
                                  {301, Kit::Staff},
                                  {404, Kit::TwoSwords},
                                  {501, Kit::Bow},
                                  {502, Kit::Bow},
                                  {505, Kit::Bow},
                                  {605, Kit::Bow},
                                  {606, Kit::Bow},
                                  {607, Kit::Bow},
                                  {704, Kit::GreatAxe},
                                  {803, Kit::GreatAxe},
                                  {902, Kit::GreatAxe}}) {
        for (const bool beforeRelease : {true, false}) {
            Set(id, kit);
            // A count of 0 is met at once, so this waits only for the cast to begin. With 1 it
            // waits for the release and requires the cast to be still under way after it.
            ASSERT_TRUE(RunToRelease(beforeRelease ? 0 : 1) && WaitUntil([&] { return A().SkillMan->IsCasting(); }));
            Fell({Foe, NearFoe, FarFoe});
            Step();
            // Sends the release by hand, so that it surely arrives when the foes are already dead.
            if (beforeRelease) A().SkillMan->SpellShoot();
            Run(1.6f);
            EXPECT_FALSE(A().SkillMan->IsCasting()) << id;
        }
    }
}

TEST_F(SkillEdgesTest, AStarThatFallsWhereItsFoeWasGoneStrikesNobody) {
    Set(607, Kit::Bow);
    ASSERT_TRUE(RunToRelease());
    // Taken out of the battle as well, which does not expect a fighter to vanish.
    Of(Foe).Object().Destroy();
    // Foe is the first of team B, so the first entry is the one destroyed above.
    battle->TeamB.erase(battle->TeamB.begin());
    Run(1);
    EXPECT_TRUE(blows.empty());
}

TEST_F(SkillEdgesTest, AVanishEndsBehindTheLineAndTheDeadStayOffTheMesh) {
    for (const bool dies : {false, true}) {
        Set(403, Kit::TwoSwords);
        ASSERT_TRUE(RunToRelease());
        // During the vanish the caster is kept far below the ground.
        EXPECT_LT(Of(Caster).Position().y, -10);
        if (dies) Fell({Caster});
        // Ends just after the 0.5 seconds at which the table expects this skill's heal, so the
        // position read next is the one after the return.
        Run(0.55f);
        EXPECT_LT(glm::distance(Of(Caster).Position(), battle->TeamAPositions[0]->Position() - 2.0f * kRight), 0.2f);
        EXPECT_EQ(Of(Caster).NavAgent->IsOnMesh(), !dies);
    }
}

// Of 1,000 health the caster misses nothing, the near ally 10 and the far ally 40. The near ally
// is expected to get it, not the caster at full health.
TEST_F(SkillEdgesTest, AShieldChosenAsABuffGoesToWhoeverMissesTheLeast) {
    Set(303, Kit::Staff);
    Of(Caster).Health = 1000;
    Of(NearAlly).Health = 990;
    Of(FarAlly).Health = 960;
    ASSERT_TRUE(RunToRelease());
    EXPECT_EQ(Of(NearAlly).SkillMan->ActiveBuffs.size(), 1u);
}

TEST_F(SkillEdgesTest, ADescriptionDimsTheOtherLevelsAndScalesWithTheHeroInTheScene) {
    Set(101, Kit::Staff);
    EXPECT_EQ(Description(503, 1),
              "<color=#E6E6E6>Damage: </color><color=#CCCCCC>40</color> / 60\n"
              "<color=#E6E6E6>Stun: </color>2\n"
              "<pos=-8px><sprite=\"hourglass\" index=0><color=#E6E6E6>: </color>90\n\n"
              "<color=#E6E6E6>Skill Modifier: </color><color=#7A8FE6>Intellect</color>\n\n"
              "<color=#E6E6E6>Requires: </color>Bow");

    const std::string ending = "\n: 90\n\nSkill Modifier: Intellect";
    // Tags are stripped, so the hourglass leaves only ": 90". With 20 intellect the levels give 40
    // + 0 * 20 = 40 and 50 + 0.5 * 20 = 60, and the heal of 205 is half of each. Rows such as 802
    // and 20002 show the table's plain 40 and 50 instead.
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
             {104, "Damage: 40 / 60\nFlaming Weapon Duration: 2 / 2" + ending},
             {203, "Total Damage: 40 / 60\nDamage Amplification: 50% / 50%\nAffliction Duration: 2" + ending},
             {205, "Damage: 40 / 60\nHeal: 20 / 30" + ending},
             {306, "Damage: 40 / 60\nRadius: 3" + ending},
             {504, "Mark Duration: 2\nDamage Increase: 50% / 50%" + ending},
             {507, "Damage: 40 / 60\nRadius: 3" + ending + "\n\nRequires: Bow"},
             {802, "Damage Mitagation: 40% / 50%\nChains' Duration: 2" + ending},
             {806, "Undying Rage Duration: 90"},
             {807, "Bonus Armor: 3 / 3\nBonus Magic Resistance: 4 / 4\nBuff Duration: 2\n: 90"},
             {20002, "Bonus Armor: 40 / 50\nBonus Magic Resistance: 3 / 3"}}) {
        EXPECT_EQ(std::regex_replace(Description(id, -1), std::regex("<[^>]*>"), ""), text);
    }
}

}  // namespace
}  // namespace tavo::test
