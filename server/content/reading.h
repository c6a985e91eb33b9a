#pragma once

#include "engine/json/data_node.h"
#include "server/content/world.h"

// The readers of the world's files. All throw AssetError.
namespace tavo::server {

BuildingCatalogue ReadBuildings(const DataNode& file);
CraftableCatalogue ReadCraftables(const DataNode& file);
Island ReadIsland(const DataNode& file, const BuildingCatalogue& buildings);
QuestRules ReadQuestRules(const DataNode& file);
std::vector<GearDesign> ReadGear(const DataNode& file);
/// The rows of every file in `folder`, by id.
List<ArenaSkillServerData> ReadSkills(const std::filesystem::path& folder);
ArenaContent ReadArena(const std::filesystem::path& folder);

int ReadPositive(const DataNode& node);
/// The number that names this member of its object.
int ReadKeyAsId(const DataNode& member);
/// `[x, y]`
Vector2Int ReadCell(const DataNode& node);
/// `{"<item id>": amount, ...}`
Dictionary<int, int> ReadItems(const DataNode& node);

CharacterClasses ReadClass(const DataNode& node);
CharacterAttributesEnum ReadAttribute(const DataNode& node);
ArmorClass ReadArmorClass(const DataNode& node);
WeaponType ReadWeaponType(const DataNode& node);

/// The member `key`, a list of one number per resource; zeros when it is absent.
template <class Number>
std::vector<Number> ReadPerResource(const DataNode& node, std::string_view key) {
    if (!node.Has(key)) return std::vector<Number>(kResourceCount);
    std::vector<Number> numbers = node[key].AsList<Number>();
    if (numbers.size() != kResourceCount) node[key].Fail("expected one number per resource");
    return numbers;
}

}  // namespace tavo::server
