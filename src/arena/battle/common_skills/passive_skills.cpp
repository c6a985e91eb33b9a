/*
 * Defines the passive skills as combinations of three things: an id, a test of the caster's gear
 * and a list of bonuses. PassiveSkill does the work for all of them. Its Cast runs the test and,
 * if the gear fits, adds one ArenaBuff whose fields are filled from the skill's table of base
 * values. PassiveOf binds a combination to a type of its own, and RegisterPassiveSkills hands
 * those types to the registry.
 */
#include "arena/battle/common_skills/passive_skills.h"

#include <algorithm>
#include <array>

#include "arena/battle/skill_engine/add_effect.h"
#include "arena/battle/skill_engine/skill_registry.h"

namespace tavo {
namespace {

using Gear = KeshServer::CharacterEquipedGear;
using KeshServer::ArmorClass;

bool Always(const Gear&) {
    return true;
}

/// Empty slots count for every class; the back, the jewellery and the hands do not count.
template <ArmorClass kClass>
bool WearsOnly(const Gear& gear) {
    // With a heavy helmet and nothing else in these slots, a hero passes for Heavy and fails for
    // Light and Medium. With all six empty, the hero passes for each class.
    const std::array pieces{gear.Gloves, gear.Chest, gear.Boots, gear.Pants, gear.Helmet, gear.Shoulders};
    return std::ranges::all_of(pieces, [](const auto& piece) { return !piece || piece->AClass == kClass; });
}

bool WieldsStaff(const Gear& gear) {
    return Armament(gear).Wields(KeshServer::WeaponType::Staff);
}

bool WieldsTwoWeaponsOrBow(const Gear& gear) {
    // A bow is enough by itself, without a second weapon.
    return Armament(gear).HasTwoWeapons() || Armament(gear).Wields(KeshServer::WeaponType::Bow);
}

// Ties the text shown for a bonus to the ArenaBuff field that it sets, so that the description and
// the effect are driven by the same list.
struct PassiveBonus {
    std::string_view Label;
    int ArenaBuff::* Field;
};

constexpr PassiveBonus kStrength{"Bonus Strength", &ArenaBuff::BonusStrength};
constexpr PassiveBonus kIntellect{"Bonus Intellect", &ArenaBuff::BonusIntellect};
constexpr PassiveBonus kDexterity{"Bonus Dexterity", &ArenaBuff::BonusDexterity};
constexpr PassiveBonus kVitality{"Bonus Vitality", &ArenaBuff::BonusVitality};
constexpr PassiveBonus kArmor{"Bonus Armor", &ArenaBuff::BonusArmor};
constexpr PassiveBonus kMagicResistance{"Bonus Magic Resistance", &ArenaBuff::BonusMagicResistance};
constexpr PassiveBonus kWeaponDamage{"Bonus Weapon Damage", &ArenaBuff::BonusWeaponDamage};

/// Each bonus has a row of base values, in order. The gear is looked at only once, when the skill engine starts.
class PassiveSkill : public ArenaSkill {
public:
    PassiveSkill(const SkillSetup& setup, bool (*fits)(const Gear&), std::vector<PassiveBonus> bonuses)
        : ArenaSkill(setup, Passive), fits_(fits), bonuses_(std::move(bonuses)) {}

    void SetSkillValues(const KeshServer::ArenaSkillServerData& row) override {
        // Row n of these values belongs to bonuses_[n], so the data must list its rows in the
        // order of the skill's template arguments. For FighterPassive2, row 0 is armor and row 1
        // is magic resistance.
        Tables.BaseValues = row.BaseSkillValues;
    }

    void Cast() override {
        // Gear that does not fit leaves the caster with no buff at all, rather than one full of
        // zeros.
        if (!fits_(Caster().Gear())) return;
        auto& buff = AddEffect<ArenaBuff>(Caster());
        // The member pointer selects which int of the buff is written, so a new kind of bonus
        // needs only another PassiveBonus constant. The loop follows bonuses_ and not the table,
        // so each bonus needs a row.
        for (size_t row = 0; row < bonuses_.size(); ++row) buff.*bonuses_[row].Field = AtLevel(BaseValueRow{row});
    }

    // The gear is not tested here, so the bonuses are described even to a hero who does not get
    // them.
    std::string GetSkillValuesDescription(int) override {
        SkillDescription text = Description();
        for (size_t row = 0; row < bonuses_.size(); ++row) text.Line(bonuses_[row].Label, BaseValueRow{row});
        return text.Text();
    }

private:
    // A plain function pointer, so a test can depend on nothing but the gear it is given.
    bool (*fits_)(const Gear&);
    std::vector<PassiveBonus> bonuses_;
};

// The bonuses are passed by reference as template arguments, which requires constants with static
// storage, such as those above. Their order here becomes the order of bonuses_.
template <int kId, bool (*kFits)(const Gear&), const PassiveBonus&... kBonuses>
struct PassiveOf final : PassiveSkill {
    static constexpr int SkillID = kId;
    explicit PassiveOf(const SkillSetup& setup) : PassiveSkill(setup, kFits, {kBonuses...}) {}
};

using CasterPassive1 = PassiveOf<10001, WearsOnly<ArmorClass::Light>, kIntellect>;
using CasterPassive2 = PassiveOf<10002, WearsOnly<ArmorClass::Light>, kVitality>;
using CasterPassive3 = PassiveOf<10003, Always, kIntellect>;
using CasterPassive4 = PassiveOf<10004, WieldsStaff, kIntellect>;
using CasterPassive5 = PassiveOf<10005, WieldsStaff, kIntellect>;

using FighterPassive1 = PassiveOf<20001, WearsOnly<ArmorClass::Heavy>, kVitality>;
using FighterPassive2 = PassiveOf<20002, WearsOnly<ArmorClass::Heavy>, kArmor, kMagicResistance>;
using FighterPassive3 = PassiveOf<20003, Always, kVitality>;
using FighterPassive4 = PassiveOf<20004, Always, kWeaponDamage>;
using FighterPassive5 = PassiveOf<20005, Always, kStrength>;

using AssassinPassive1 = PassiveOf<30001, WearsOnly<ArmorClass::Medium>, kDexterity>;
using AssassinPassive2 = PassiveOf<30002, WearsOnly<ArmorClass::Medium>, kVitality>;
using AssassinPassive3 = PassiveOf<30003, Always, kDexterity>;
using AssassinPassive4 = PassiveOf<30004, WieldsTwoWeaponsOrBow, kWeaponDamage>;
using AssassinPassive5 = PassiveOf<30005, WieldsTwoWeaponsOrBow, kDexterity>;

}  // namespace

// Defining an alias above is not enough: a skill is handed to the registry only if it is listed
// here.
void RegisterPassiveSkills(SkillRegistry& registry) {
    registry.Add<CasterPassive1, CasterPassive2, CasterPassive3, CasterPassive4, CasterPassive5>();
    registry.Add<FighterPassive1, FighterPassive2, FighterPassive3, FighterPassive4, FighterPassive5>();
    registry.Add<AssassinPassive1, AssassinPassive2, AssassinPassive3, AssassinPassive4, AssassinPassive5>();
}

}  // namespace tavo
