/*
 * Builds the arena's rules from arena.json, gear.json and the skills folder, then answers lookups
 * in them. ReadArena fills the plain values and the gear first, because the starting gear is
 * checked against that gear and the highest tier is worked out from it. Input that does not fit is
 * reported through Fail on the node it came from. The gear lookups share one linear search and
 * hand out pointers into the Gear list, which hold only while that list is neither changed nor
 * destroyed.
 */
#include "server/content/arena_content.h"

#include "server/content/reading.h"

namespace tavo::server {
namespace {

ArenaDataConfiguration ReadConfiguration(const DataNode& file) {
    const DataNode attack = file["attack"];
    // One number in the file serves strength, dexterity and intellect alike, so the three cannot
    // drift apart.
    const int damagePerAttribute = attack["damagePerAttribute"].As<int>();
    ArenaDataConfiguration configuration{
        .HealthPointsPerLevel = file["health"]["perPoint"].As<int>(),
        .HealthPointsPerVitality = file["health"]["perVitality"].As<int>(),
        .AttackDamagePerStrength = damagePerAttribute,
        .AttackDamagePerDexterity = damagePerAttribute,
        .AttackDamagePerIntellect = damagePerAttribute,
        .AttackSpeedPerDexterity = attack["speedPerDexterity"].As<float>(),
        .MinAttackSpeed = attack["shortestInterval"].As<float>(),
    };
    const DataNode chances = file["forge"]["chances"];
    for (const DataNode& row : chances.Items()) configuration.ArenaForgingQualityChances.push_back(row.AsList<int>());
    // A row is known only by its position, so a missing one would give the rows after it to the
    // wrong augment.
    if (configuration.ArenaForgingQualityChances.size() != 3)
        chances.Fail("expected rows for no, rare and mythic augment");
    return configuration;
}

ClassKit ReadKit(const DataNode& entry) {
    using enum ClassKit::OffHandUse;
    // These three are set by position and must stay in the order in which ClassKit declares its
    // first members.
    ClassKit kit{ReadClass(entry["class"]), ReadAttribute(entry["attribute"]), ReadArmorClass(entry["armour"])};
    for (const DataNode& weapon : entry["weapons"].Items()) kit.Weapons.push_back(ReadWeaponType(weapon));
    if (kit.Weapons.empty()) entry["weapons"].Fail("expected a weapon");
    // Without the member the hand stays at Nothing, which has no name of its own in the file.
    if (entry.Has("offHand")) {
        kit.OffHand = entry["offHand"].AsOneOf<ClassKit::OffHandUse>({{"Shield", Shield}, {"Weapon", Weapon}});
    }
    return kit;
}

// With first 5 and perLevel 2, for example, At(4) gives 5 + 2 * 3 = 11 points.
PointAllowance ReadAllowance(const DataNode& node) {
    return {node["first"].As<int>(), node["perLevel"].As<int>()};
}

// Needs arena.Gear to be filled already, since each id is looked up there.
std::vector<int> ReadLooks(const DataNode& list, const ArenaContent& arena) {
    for (const DataNode& look : list.Items()) {
        if (!arena.FindLook(look.As<int>())) look.Fail("no such gear");
    }
    return list.AsList<int>();
}

// Returns the first match in list order. ReadGear appends tier by tier, so for a look that several
// tiers share this is the lowest one.
const GearDesign* FindDesign(const std::vector<GearDesign>& gear, const auto& matches) {
    const auto found = std::ranges::find_if(gear, matches);
    return found == gear.end() ? nullptr : &*found;
}

}  // namespace

ArenaContent ReadArena(const std::filesystem::path& folder) {
    const DataNode file = DataNode::LoadFile(folder / "arena.json");
    const DataNode start = file["start"];
    const DataNode forge = file["forge"];
    ArenaContent arena{
        .Configuration = ReadConfiguration(file),
        .Gear = ReadGear(DataNode::LoadFile(folder / "gear.json")),
        .AttributePoints = ReadAllowance(file["attributePoints"]),
        .SkillPoints = ReadAllowance(file["skillPoints"]),
        .StartInventory = {.InventoryLimit = file["inventoryLimit"].As<int>(),
                           .RareAugments = start["rareAugments"].As<int>(),
                           .MythicAugments = start["mythicAugments"].As<int>()},
        .ItemsPerTier = ReadPositive(forge["itemsPerTier"]),
        .PowerPerTier = forge["powerPerTier"].As<float>(),
        .PowerPerRarity = forge["powerPerRarity"].As<float>(),
        .FoeHandicap = file["foeHandicap"].As<int>(),
        .HairColours = file["hairColours"].As<int>(),
        .Rating = file["rating"].As<int>(),
    };
    arena.Configuration.ArenaSkillData = ReadSkills(folder / "skills");
    // From here on the steps read arena.Gear, so they cannot move into the initialiser above.
    arena.StartWorn = ReadLooks(start["worn"], arena);
    arena.StartCarried = ReadLooks(start["carried"], arena);
    for (const DataNode& entry : file["classes"].Items()) arena.Kits.push_back(ReadKit(entry));
    for (const GearDesign& design : arena.Gear) arena.HighestTier = std::max(arena.HighestTier, design.Details().Tier);
    return arena;
}

// The written return type is needed: without it the lambda would return a different type by value
// for each alternative, which std::visit does not accept.
const ArenaEquipmentItem& GearDesign::Details() const {
    return std::visit([](const auto& item) -> const ArenaEquipmentItem& { return item; }, Item);
}

const GearDesign* ArenaContent::FindLook(int lookId) const {
    return FindDesign(Gear, [&](const GearDesign& design) { return design.Details().ArchetypeId == lookId; });
}

const GearDesign* ArenaContent::FindWeapon(WeaponType type, int tier) const {
    return FindDesign(Gear, [&](const GearDesign& design) {
        // The pointer is null for armour, so it has to be tested before the type and tier are
        // read.
        const auto* weapon = std::get_if<ArenaWeaponItem>(&design.Item);
        return weapon && weapon->WType == type && weapon->Tier == tier;
    });
}

// ReadShield leaves AClass at its default, so a search for a shield must pass that default as the
// class.
const GearDesign* ArenaContent::FindArmor(ArmorEquipmentType type, ArmorClass armorClass, int tier) const {
    return FindDesign(Gear, [&](const GearDesign& design) {
        const auto* armor = std::get_if<ArenaArmorItem>(&design.Item);
        return armor && armor->ArmorEquipType == type && armor->AClass == armorClass && armor->Tier == tier;
    });
}

const ArenaSkillServerData* ArenaContent::FindSkill(int skillId) const {
    return FindBy(Configuration.ArenaSkillData, &ArenaSkillServerData::SkillId, skillId).get();
}

}  // namespace tavo::server
