/*
 * Plays one skill for each table row in a staged battle and compares every blow, heal and lasting
 * effect with the row. The stage builds the battle and the caster casts by itself; the moment of
 * release is time zero for the blows. Effects are collected 0.7 seconds after the release, while
 * the two-second ones still run, but are described only at the end. Describing them means calling
 * their damage hooks, which can change the fighters' health and afflictions, so it has to come
 * after the blows have been compared.
 */
#include <fmt/ranges.h>

#include "tests/arena/skills/skill_stage.h"

namespace tavo::test {
namespace {

// Marks a blow whose moment isn't checked. A noted time is counted from the first release and is 0
// before it, so no real blow carries a negative one.
constexpr float kAnyTime = -1;
/// Covers a missile's flight to a foe nearby, and a frame's delay for each tick.
constexpr float kTimeTolerance = 0.11f;

// One row of the table. An empty Blows demands that nobody was hit or healed, and an empty Lasting
// that no effect was left 0.7 seconds after the release.
struct SkillCase {
    int Id;
    Kit Wielding;
    // Compared index by index, so the order counts. The stage notes hits while a frame runs and
    // heals after it, in the order caster, near ally, far ally; that is why 306 lists its foes
    // before its allies, all at 0.2.
    std::vector<Blow> Blows;
    std::string Lasting;  ///< See LastingEffects.
};

// PrintToStringParamName builds each test's name from this output, so it must stay unique and hold
// only characters that a test name allows. The id alone does both.
void PrintTo(const SkillCase& row, std::ostream* out) {
    *out << row.Id;
}

// Lists the blows by time first and by target within each time, as an area skill lands them: {Foe,
// NearFoe} at {1, 2} gives Foe 1, NearFoe 1, Foe 2, NearFoe 2.
std::vector<Blow> Ticks(std::vector<Who> targets, int amount, const std::string& kind, std::vector<float> times) {
    std::vector<Blow> blows;
    for (const float at : times) {
        for (const Who target : targets) blows.push_back({target, amount, kind, at});
    }
    return blows;
}

// The arrows may strike any foe at any moment, so only their number, their amount and their kind
// are checked.
std::vector<Blow> Volley(size_t arrows) {
    return std::vector<Blow>(arrows, {AnyFoe, 60, "spell", kAnyTime});
}

// The foes' middle is (4, 0, -0.3): within 3 of the two near ones only. The allies' is within 3 of the near two.
const std::vector<SkillCase> kSkillCases{
    {101, Kit::Staff, {{Foe, 60, "spell", 0.05f}}},
    {102, Kit::Staff, {{Foe, 60, "spell", 0.05f}}},
    {103, Kit::Staff, {}, "caster 2s: burns 60"},
    {104, Kit::Staff, {}, "caster 2s: adds 60"},
    {105, Kit::Staff, Ticks({Foe, NearFoe}, 60, "spell", {0.2f})},
    {106, Kit::Staff, Ticks({Foe, NearFoe}, 20, "spell", {1, 2, 3})},
    {107, Kit::Staff, {}, "caster 2s: adds 60; near ally 2s: adds 60; far ally 2s: adds 60"},

    {201, Kit::Staff, {{Foe, 60, "spell", 0.05f}}},
    {202, Kit::Staff, {{Foe, 60, "spell", 0.05f}}},
    {203, Kit::Staff, Ticks({Foe}, 30, "spell", {0, 1}), "foe 2s: takes 150"},
    {204, Kit::Staff, Ticks({Foe, NearFoe, FarFoe}, 30, "spell", {0, 1}),
     "foe 2s: takes 150; near foe 2s: takes 150; far foe 2s: takes 150"},
    {205, Kit::Staff, {{Foe, 60, "spell", 0}, {Caster, 30, "heal", 0.6f}}},
    {206, Kit::Staff, Ticks({Foe}, 30, "spell", {0, 1})},
    {207, Kit::Staff, Ticks({Foe, NearFoe}, 20, "spell", {1, 2, 3})},

    {301, Kit::Staff, {{Foe, 60, "spell", 0.3f}}},
    {302, Kit::Staff, {{FarAlly, 60, "heal", 0.3f}}},
    {303, Kit::Staff, {}, "far ally 2s: takes 40"},
    {304, Kit::Staff, {{FarAlly, 60, "heal", 0.3f}}},
    {305, Kit::Staff, Ticks({Foe}, 30, "spell", {0, 1}), "foe 2s:"},
    {306,
     Kit::Staff,
     {{Foe, 60, "spell", 0.2f},
      {NearFoe, 60, "spell", 0.2f},
      {Caster, 60, "heal", 0.2f},
      {NearAlly, 60, "heal", 0.2f}}},
    {307,
     Kit::Staff,
     {{Caster, 60, "heal", 0.3f}, {NearAlly, 60, "heal", 0.6f}, {FarAlly, 60, "heal", 0.9f}},
     "foe 2s: stunned; near foe 2s: stunned; far foe 2s: stunned"},

    {401, Kit::SwordAndShield, {{Foe, 60, "strike", 0}}},
    {402, Kit::TwoSwords, {{Foe, 60, "strike", 0}, {Foe, 60, "strike", kAnyTime}}},
    {403, Kit::TwoSwords, {{Caster, 60, "heal", 0.5f}}},
    {404, Kit::TwoSwords, {}, "foe 2s: stunned"},
    {405, Kit::TwoSwords, {}, "caster 2s: poisons"},
    {406, Kit::TwoSwords, {}, "caster 90s: speed +50"},
    {407, Kit::TwoSwords, Ticks({Foe, NearFoe}, 60, "strike", {0})},

    {501, Kit::Bow, {{Foe, 60, "spell", 0.05f}}},
    {502, Kit::Bow, Volley(3)},
    {503, Kit::Bow, {{Foe, 60, "spell", 0.05f}}, "foe 2s: stunned"},
    {504, Kit::Bow, {}, "foe 2s: takes 150"},
    {505, Kit::Bow, {{Foe, 30, "spell", 0.05f}, {AnyFoe, 20, "spell", kAnyTime}, {AnyFoe, 15, "spell", kAnyTime}}},
    {506, Kit::Bow, Volley(6)},
    {507, Kit::Staff, Ticks({Foe, NearFoe}, 20, "spell", {0.6f, 1.6f, 2.6f})},

    {601, Kit::Bow, {{Foe, 60, "spell", 0.05f}}},
    {602, Kit::Bow, {{Foe, 60, "spell", 0.05f}}, "foe 2s: silenced"},
    {603, Kit::Bow, {{FarAlly, 60, "heal", 0.3f}}},
    {604, Kit::Bow, {{Foe, 60, "spell", 0.18f}, {AnyFoe, 30, "spell", 0.36f}, {AnyFoe, 20, "spell", 0.54f}}},
    {605,
     Kit::Bow,
     {{Foe, 60, "spell", 0.18f},
      {AnyFoe, 30, "spell", 0.36f},
      {AnyFoe, 20, "spell", 0.54f},
      {AnyFoe, 15, "spell", 0.72f},
      {AnyFoe, 12, "spell", 0.9f}}},
    {606, Kit::Bow, Ticks({Caster, NearAlly}, 20, "heal", {1, 2, 3})},
    {607, Kit::Bow, {{Foe, 60, "spell", 0.5f}}, "foe 2s: stunned"},

    {701, Kit::GreatAxe, {{Foe, 60, "strike", 0}}},
    {702, Kit::GreatAxe, {{Foe, 60, "strike", 0}}},
    {703, Kit::GreatAxe, {{Foe, 60, "cleave", 0}}},
    {704, Kit::GreatAxe, {{Foe, 60, "strike", 0}}, "foe 2s: defence -3/-3"},
    {705, Kit::GreatAxe, {{Foe, 60, "strike", 0}}, "foe 2s: silenced"},
    {706, Kit::GreatAxe, {}, "caster 2s: takes 125, deals 150"},
    {707, Kit::GreatAxe, {}, "caster 2s: takes 125, deals 150"},

    {801, Kit::SwordAndShield, {}, "far ally 2s: takes 50, caster takes 50"},
    {802, Kit::SwordAndShield, {}, "near ally 2s: takes 50, caster takes 50; far ally 2s: takes 50, caster takes 50"},
    {803, Kit::SwordAndShield, {}, "caster 2s: takes 50, far foe takes 50"},
    {804, Kit::SwordAndShield, {{Foe, 60, "strike", 0}}, "foe 2s: stunned"},
    {805, Kit::SwordAndShield, Ticks({Foe, NearFoe}, 60, "blow", {0})},
    {806, Kit::SwordAndShield, {}, "caster: undying"},
    {807, Kit::SwordAndShield, {}, "caster 2s: defence +3/+4"},

    {901, Kit::SwordAndShield, {{Foe, 60, "strike", 0}}},
    {902, Kit::SwordAndShield, {{Foe, 60, "blow", 0.3f}}},
    {903, Kit::SwordAndShield, Ticks({Foe, NearFoe}, 60, "spell", {0.2f})},
    {904, Kit::SwordAndShield, {{Foe, 60, "spell", 0.3f}}},
    {905, Kit::SwordAndShield, {{Caster, 60, "heal", 0.3f}}},
    {906, Kit::SwordAndShield, {}, "caster: defence +3/+4; near ally: defence +3/+4; far ally: defence +3/+4"},
    {907,
     Kit::SwordAndShield,
     {},
     "caster: defence +3/+4, attributes +5/+6/+7; near ally: defence +3/+4, attributes +5/+6/+7; "
     "far ally: defence +3/+4, attributes +5/+6/+7"},
};

// The Bearers hold shared pointers, so an effect that runs out and leaves its fighter can still be
// examined afterwards.
class ClassSkillTest : public SkillStage, public testing::WithParamInterface<SkillCase> {
protected:
    using Bearers = std::vector<std::pair<Who, std::shared_ptr<ArenaEffect>>>;
    // Indexed by Who, so the order must follow the enum. AnyFoe has no name here and must not be
    // used as an index.
    static constexpr std::array kNames{"caster", "near ally", "far ally", "foe", "near foe", "far foe"};

    /// The effects that the skill has made: the stage's own are the first of the foes' buffs and of others'
    /// afflictions.
    Bearers SkillEffects() const {
        Bearers found;
        for (const Who who : {Caster, NearAlly, FarAlly, Foe, NearFoe, FarFoe}) {
            const SkillManager& engine = *Of(who).SkillMan;
            // The comparison counts as 1 for a foe, which skips the Probe that Watch put there
            // first, and as 0 for the caster's side, whose buffs all come from the skill.
            for (size_t i = who >= Foe; i < engine.ActiveBuffs.size(); ++i)
                found.emplace_back(who, engine.ActiveBuffs[i]);
            for (size_t i = 1; i < engine.ActiveAfflictions.size(); ++i)
                found.emplace_back(who, engine.ActiveAfflictions[i]);
        }
        return found;
    }

    /// Each effect's bearer and duration, its numbers, and what it makes of a strike of 100 taken and of one dealt.
    std::string LastingEffects(const Bearers& effects) {
        std::vector<std::string> lines;
        for (const auto& [who, effect] : effects) {
            // A passive skill has no release, and releases.at(0) would throw without one. It is
            // read only for an effect that expires. The span runs from the release and is rounded,
            // so an effect of 2 seconds that began 0.2 seconds late still reads "2s".
            const bool timed = effect->ExpiresAt != ArenaEffect::kNever;
            const std::string seconds = timed ? fmt::format(" {:.0f}s", effect->ExpiresAt - releases.at(0)) : "";
            // The opponent has to stand on the other side: the foe for the caster and the allies,
            // the caster for the foes. The traits from the hooks come before the plain numbers,
            // and the table's strings rely on that order.
            std::vector<std::string> traits = Reactions(*effect, who < Foe ? Foe : Caster);
            AddNumbers(*effect, traits);
            lines.push_back(
                fmt::format("{}{}:{}{}", kNames[who], seconds, traits.empty() ? "" : " ", fmt::join(traits, ", ")));
        }
        return fmt::format("{}", fmt::join(lines, "; "));
    }

private:
    // Calls the effect's hooks directly with a melee strike of 100 and reads the outcome from the
    // value returned and from what changed on the stage. A hook that returns 100 and changes
    // nothing adds no trait.
    std::vector<std::string> Reactions(ArenaEffect& effect, Who opponent) {
        std::vector<std::string> traits;
        // Health before the hook runs, for all six fighters, since damage may be passed to someone
        // else. For 801 the hook returns 50 and the caster loses 50, which gives "takes 50, caster
        // takes 50".
        std::array<int, AnyFoe> health{};
        for (int who = 0; who < AnyFoe; ++who) health[who] = Of(Who(who)).Health;
        if (const int taken = effect.OnBeforeReceiveDamage(100, false, Of(opponent), true); taken != 100) {
            traits.push_back(fmt::format("takes {}", taken));
        }
        for (int who = 0; who < AnyFoe; ++who) {
            const int lost = health[who] - Of(Who(who)).Health;
            // A loss on the opponent's side of the exchange is the effect striking back, "burns
            // 60"; a loss by another fighter is damage handed on, and is listed under that
            // fighter's name.
            if (lost)
                traits.push_back(who == opponent ? fmt::format("burns {}", lost)
                                                 : fmt::format("{} takes {}", kNames[who], lost));
        }

        // Read afresh after the first hook, or what the effect burned there would be counted again
        // as damage added to the strike dealt.
        const int healthBefore = Of(opponent).Health;
        const size_t afflictions = Of(opponent).SkillMan->ActiveAfflictions.size();
        if (const int dealt = effect.OnBeforeDeliverDamage(100, false, &Of(opponent), true); dealt != 100) {
            traits.push_back(fmt::format("deals {}", dealt));
        }
        if (const int added = healthBefore - Of(opponent).Health) traits.push_back(fmt::format("adds {}", added));
        // Poison shows as a new affliction on the opponent, not as health lost at once, so the
        // list's length is compared.
        if (Of(opponent).SkillMan->ActiveAfflictions.size() > afflictions) traits.emplace_back("poisons");
        return traits;
    }

    // Covers what the hooks don't reveal. The magic resistance is printed only beside an armour
    // bonus or malus, and the attributes only when there is strength.
    static void AddNumbers(ArenaEffect& effect, std::vector<std::string>& traits) {
        if (auto* buff = dynamic_cast<ArenaBuff*>(&effect)) {
            if (buff->BonusArmor)
                traits.push_back(fmt::format("defence +{}/+{}", buff->BonusArmor, buff->BonusMagicResistance));
            if (buff->BonusStrength) {
                traits.push_back(fmt::format("attributes +{}/+{}/+{}", buff->BonusStrength, buff->BonusDexterity,
                                             buff->BonusIntellect));
            }
            if (buff->BonusAttackSpeed > 0) traits.push_back(fmt::format("speed +{:.0f}", buff->BonusAttackSpeed));
            // A hook that returns false refuses the death. This also calls the hook, so the effect
            // may be changed by it.
            if (!buff->OnBeforeDeath()) traits.emplace_back("undying");
        } else if (const auto* affliction = dynamic_cast<ArenaAffliction*>(&effect)) {
            if (affliction->Stunned) traits.emplace_back("stunned");
            if (affliction->Silenced) traits.emplace_back("silenced");
            if (affliction->MalusArmor) {
                traits.push_back(
                    fmt::format("defence -{}/-{}", affliction->MalusArmor, affliction->MalusMagicResistance));
            }
        }
    }
};

TEST_P(ClassSkillTest, DoesItsWorkThroughItsAnimation) {
    const SkillCase& expected = GetParam();
    Set(expected.Id, expected.Wielding);
    // An active skill must reach its release within the six seconds that RunToRelease allows, and
    // a passive one must never do so. For a passive skill the whole wait therefore passes first.
    ASSERT_EQ(RunToRelease(), Of(Caster).SkillMan->PassiveSkills.empty());
    Run(0.7f);
    const Bearers effects = SkillEffects();
    // Takes the battle to about 3.7 seconds after the release, past the last expected tick at 3.
    // Heals are noted only inside Run, so this time can't be spent in WaitUntil.
    Run(3);

    // Has to stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(blows.size(), expected.Blows.size());
    for (size_t i = 0; i < blows.size(); ++i) {
        SCOPED_TRACE(i);
        const Blow& blow = expected.Blows[i];
        EXPECT_TRUE(blow.Target == AnyFoe ? blows[i].Target >= Foe : blows[i].Target == blow.Target) << blows[i].Target;
        EXPECT_EQ(blows[i].Amount, blow.Amount);
        EXPECT_EQ(blows[i].Kind, blow.Kind);
        if (blow.At != kAnyTime) EXPECT_NEAR(blows[i].At, blow.At, kTimeTolerance);
    }
    EXPECT_EQ(LastingEffects(effects), expected.Lasting);
}

INSTANTIATE_TEST_SUITE_P(Skills, ClassSkillTest, testing::ValuesIn(kSkillCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace tavo::test
