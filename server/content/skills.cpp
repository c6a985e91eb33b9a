/*
 * Loads the arena's skills from a folder of JSON files into one list sorted by id. ReadSkills
 * hands ReadSkill both the skill and its file, so that a skill can fall back on the file's classes
 * and attribute. ReadTable brings every number table to five columns.
 */
#include "server/content/reading.h"

namespace tavo::server {
namespace {

constexpr int kSkillLevels = 5;

/// Each row is a list with a number for every level, or one number for all of them. An absent table is a row of zeros.
template <class Number>
NumberRows<Number> ReadTable(const DataNode& skill, std::string_view key) {
    NumberRows<Number> table;
    for (const DataNode& row : skill.Items(key)) {
        // A list [1, 2, 3, 4, 5] is kept as it stands and a plain 7 becomes 7, 7, 7, 7, 7, while a
        // list of four numbers fails below.
        table.push_back(row.IsList() ? row.AsList<Number>() : std::vector<Number>(kSkillLevels, row.As<Number>()));
        if (table.back().size() != kSkillLevels) row.Fail("expected a number for each of five levels");
    }
    if (table.empty()) table.emplace_back(kSkillLevels);
    return table;
}

std::vector<int> ReadIds(const DataNode& skill, std::string_view key) {
    return skill.Has(key) ? skill[key].AsList<int>() : std::vector<int>{};
}

/// A skill takes the classes and the attribute of its file unless it names its own.
ArenaSkillServerData ReadSkill(const DataNode& skill, const DataNode& file) {
    skill.AllowOnly({"id", "name", "description", "classes", "attribute", "requires", "points", "replaces", "values",
                     "modifiers", "durations"});
    // Levels count from 0, so the highest is 4, the last index into a table row.
    ArenaSkillServerData row{
        .SkillName = skill["name"].As<std::string>(),
        .SkillId = skill["id"].As<int>(),
        .RequiredSkillId = skill.Get("requires", -1),
        .RequiredPointsInClass = skill.Get("points", 0),
        .MaxSkillLevel = kSkillLevels - 1,
        .ReplacedSkillIds = ReadIds(skill, "replaces"),
        .BaseSkillValues = ReadTable<int>(skill, "values"),
        .BaseSkillModifiers = ReadTable<float>(skill, "modifiers"),
        .Durations = ReadTable<float>(skill, "durations"),
        .Description = skill["description"].As<std::string>(),
    };
    // A skill's own classes replace those of its file instead of adding to them. Several names are
    // joined as bits of one mask.
    for (const DataNode& name : (skill.Has("classes") ? skill : file)["classes"].Items())
        row.SkillClass |= ReadClass(name);
    if (const auto attribute = (skill.Has("attribute") ? skill : file).Find("attribute")) {
        row.SkillModifier = ReadAttribute(*attribute);
    }
    return row;
}

}  // namespace

List<ArenaSkillServerData> ReadSkills(const std::filesystem::path& folder) {
    List<ArenaSkillServerData> rows;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const DataNode file = DataNode::LoadFile(entry.path());
        for (const DataNode& skill : file["skills"].Items()) {
            const auto row = std::make_shared<ArenaSkillServerData>(ReadSkill(skill, file));
            // The list spans the files read so far, so an id may not recur in another file either.
            if (FindBy(rows, &ArenaSkillServerData::SkillId, row->SkillId)) skill["id"].Fail("used twice");
            rows.push_back(row);
        }
    }
    // Directory entries come in no specified order; sorting makes the result independent of it.
    std::ranges::sort(rows, {}, [](const auto& row) { return row->SkillId; });
    return rows;
}

}  // namespace tavo::server
