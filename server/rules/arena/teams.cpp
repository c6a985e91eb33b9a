/*
 * Puts together an arena battle of two teams of three when the player asks for one. The player's
 * hero opens the first team, and FillTeam adds heroes that MakeUpHero builds from neighbours, with
 * gear, attributes and skills to match a class. Both teams draw on one list of idle neighbours, so
 * the first team's picks narrow the choice for the second. Made-up heroes are measured against the
 * player's own hero and forging tier, and skills are learned one point at a time under the same
 * rules that FindLearningFault sets for the player.
 */
#include "server/content/world.h"
#include "server/rules/arena/arena.h"
#include "server/rules/arena/gear.h"
#include "server/rules/arena/learning.h"

namespace tavo::server {
namespace {

constexpr size_t kTeamSize = 3;

// Dresses a hero from the player's present forging tier, in common gear. Where the content has no
// design for a slot at that tier, the lookup gives null and the piece is left out.
void Equip(Player& player, const ClassKit& kit, CharacterEquipedGear& gear) {
    const ArenaContent& arena = player.World.Arena;
    const int tier = player.Arena.Forging.CurrentTier;
    const auto wear = [&](const GearDesign* design) {
        if (design) Wear(gear, MakeGear(player, *design, ItemRarity::Common));
    };
    // Each call draws anew from the kit's weapons, so a hero with a weapon in either hand can hold
    // two different ones.
    const auto wield = [&] { wear(arena.FindWeapon(DrawOne(player.Dice(), kit.Weapons), tier)); };
    wield();
    if (kit.OffHand == ClassKit::OffHandUse::Weapon) wield();
    if (kit.OffHand == ClassKit::OffHandUse::Shield) {
        wear(arena.FindArmor(ArmorEquipmentType::Shield, ArmorClass::None, tier));
    }
    for (const ArmorSlot& slot : kArmorSlots) wear(arena.FindArmor(slot.Type, kit.Armour, tier));
}

/// A third goes into vitality and the rest into the kit's attribute; where that is vitality, the third goes into
/// strength.
void SpendAttributes(const ClassKit& kit, int points, CharacterAttributes& attributes) {
    // Integer division leaves the remainder with the kit's attribute: of 11 points, 3 go into
    // vitality and 8 into the attribute.
    const int third = points / 3;
    const int rest = points - third;
    // Both totals are set alike, so that the made-up hero has no points left to spend.
    attributes.TotalPoints = attributes.PointsSpent = points;
    switch (kit.Attribute) {
        case CharacterAttributesEnum::Strength: attributes.Strength += rest; break;
        case CharacterAttributesEnum::Intellect: attributes.Intellect += rest; break;
        case CharacterAttributesEnum::Dexterity: attributes.Dexterity += rest; break;
        case CharacterAttributesEnum::Vitality:
            attributes.Vitality += rest;
            attributes.Strength += third;
            // Returns early, as the third has gone into strength here and must not be added to
            // vitality below too.
            return;
    }
    attributes.Vitality += third;
}

/// Spends one point, on a new skill of the hero's own class if it can: those are what a battle shows.
bool LearnOneMore(const ArenaContent& arena, CharacterClasses heroClass, Random& dice, CharacterSkills& skills) {
    std::vector<int> fresh;
    std::vector<int> others;
    for (const auto& row : arena.Configuration.ArenaSkillData) {
        // Skills for several classes pass this test if the hero's class is among them; they land
        // in the second list, as do skills that the hero has already.
        if (!HasFlag(row->SkillClass, heroClass)) continue;
        const bool isFresh = row->SkillClass == heroClass && !skills.SelectedSkills.contains(row->SkillId);
        (isFresh ? fresh : others).push_back(row->SkillId);
    }
    // Tries the new skills first and turns to the others only when none are left. The loop relies
    // on TakeAny removing what it returns: a refused skill would otherwise come up again without
    // end.
    while (!fresh.empty() || !others.empty()) {
        const int id = TakeAny(dice, fresh.empty() ? others : fresh);
        // The trial is made on a copy, so a refused skill leaves the hero's own skills as they
        // were.
        LearnedSkills learned = skills.SelectedSkills;
        // An unknown skill reads as -1 and starts at level 0; one at level 2 goes to 3. Levels
        // past the maximum are turned down by the check below.
        learned[id] = skills.SelectedSkills.Get(id, -1) + 1;
        if (FindLearningFault(arena, learned, skills.TotalPoints)) continue;
        skills.SelectedSkills = std::move(learned);
        ++skills.PointsSpent;
        return true;
    }
    return false;
}

/// Fills the team with neighbours of the wished classes, and of classes that it lacks where there is no wish.
void FillTeam(Player& player, List<ArenaCharacter>& team, std::vector<Neighbour>& idle,
              const std::array<CharacterClasses, kTeamSize>& wishes, int handicap) {
    // The hero's own class is among the wishes too, which keeps it from being drawn for a teammate
    // who is left open.
    std::vector<CharacterClasses> lacking;
    for (const ClassKit& kit : player.World.Arena.Kits) {
        if (std::ranges::count(wishes, kit.Class) == 0) lacking.push_back(kit.Class);
    }
    Random dice = player.Dice();
    while (team.size() < kTeamSize) {
        // The index is the seat about to be filled. In the player's team the hero already has seat
        // 0, so the first wish read is that for seat 1.
        const CharacterClasses wish = wishes[team.size()];
        const CharacterClasses heroClass = wish == CharacterClasses::None ? TakeAny(dice, lacking) : wish;
        team.push_back(MakeUpHero(player, heroClass, TakeAny(dice, idle), handicap));
    }
}

}  // namespace

std::shared_ptr<ArenaCharacter> MakeUpHero(Player& player, CharacterClasses heroClass, const Neighbour& owner,
                                           int handicap) {
    const ArenaContent& arena = player.World.Arena;
    const auto kit = std::ranges::find(arena.Kits, heroClass, &ClassKit::Class);
    // Checked before anything is built, since the class can come straight from the request and the
    // kit is dereferenced below.
    Require(kit != arena.Kits.end(), "There is no such class.");

    Random dice = player.Dice();
    const auto hero = std::make_shared<ArenaCharacter>(BlankHero(owner.Details));
    hero->CharacterClass = heroClass;
    // The client draws the looks that are left open.
    hero->Appearance->Male = owner.Male;
    hero->Appearance->SelectedHairColorId = dice.Range(0, arena.HairColours);
    Equip(player, *kit, *hero->EquipedGear);
    // The handicap lowers attributes only, and never below zero: 30 points with a handicap of 40
    // leave 0. Skill points match the player's in full.
    SpendAttributes(*kit, std::max(player.Arena.Hero.BaseAttributes->TotalPoints - handicap, 0), *hero->BaseAttributes);
    CharacterSkills& skills = *hero->Skills;
    skills.TotalPoints = player.Arena.Hero.Skills->TotalPoints;
    // LearnOneMore raises PointsSpent itself. The loop also ends when no skill can be learned any
    // more, which may leave some points unspent.
    while (skills.PointsSpent < skills.TotalPoints && LearnOneMore(arena, heroClass, dice, skills)) {
    }
    return hero;
}

void Handle(Player& player, const InitiateBattleRequest& request) {
    const ArenaCharacter& hero = player.Arena.Hero;
    ArenaBattleData battle{.BattleId = fmt::format("battle-{}", player.NewId()),
                           .TeamAlpha = {std::make_shared<ArenaCharacter>(hero)},
                           .TeamARating = player.World.Arena.Rating,
                           .TeamBRating = player.World.Arena.Rating};
    // A copy, so that taking neighbours out for this battle leaves the world's list whole for the
    // next one.
    std::vector<Neighbour> idle = player.World.Neighbours;
    FillTeam(player, battle.TeamAlpha, idle, {hero.CharacterClass, request.TeammateClassOne, request.TeammateClassTwo},
             0);
    // The foes come with no wishes, so their classes are drawn from all the kits, and they alone
    // bear the handicap.
    FillTeam(player, battle.TeamBravo, idle, {}, player.World.Arena.FoeHandicap);
    player.Battle = std::make_shared<ArenaBattleData>(std::move(battle));
    player.ArenaChanged |= ArenaDataToUpdate::BattleData;
}

}  // namespace tavo::server
