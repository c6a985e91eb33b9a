/*
 * Holds the skill tree's layout as data: families of classes, each class with its skills' places
 * and each family with the passives its classes share. A place gives a skill's id, column and row,
 * then, for some, the id of the skill it builds on. SkillGrid draws its arrows downwards and
 * within one list, so that skill must be in the same list and in a higher row. The tabs follow the
 * order of families and classes here.
 */
#include "scenes/arena/skill_tree/tree_plans.h"

namespace tavo {
namespace {

/// Every family's passives have the same shape; their ids count up from `first`.
std::vector<SkillPlace> PassivesFrom(int first) {
    // From 20001, column 1 holds 20001 and 20002, and column 0 holds 20003 to 20005, each building
    // on the one above it.
    return {{first, 1, 0}, {first + 1, 1, 1, first}, {first + 2, 0, 0}, {first + 3, 0, 1, first + 2},
        {first + 4, 0, 2, first + 3}};
}

}  // namespace

// Built at the first call and kept until the program ends, so references into it stay valid. Half
// columns stand between two: Guardian's 803 and 802, at 0.5 and 1.5, branch to either side of 801
// at 1.
const std::vector<FamilyPlan>& SkillTreePlans() {
    using enum KeshServer::CharacterClasses;
    // clang-format off
    static const std::vector<FamilyPlan> plans{
        {.Classes = {
            {Warrior, Color::Hex(0xD4382A), {
                {701, 0, 0}, {702, 0, 1, 701}, {703, 0, 2, 702},
                {704, 1, 0}, {705, 1, 1, 704},
                {706, 2, 0}, {707, 2, 2, 706}}},
            {Guardian, Color::Hex(0x5C8CC0), {
                {804, 0, 0}, {805, 0, 1, 804},
                {801, 1, 0}, {803, 0.5f, 2, 801}, {802, 1.5f, 2, 801},
                {807, 2, 0}, {806, 2, 1, 807}}},
            {Paladin, Color::Hex(0xEAA820), {
                {901, 0, 0}, {902, 0, 1, 901}, {904, 0, 2, 902}, {903, 1, 1, 901},
                {905, 1, 0},
                {906, 2, 0}, {907, 2, 2, 906}}},
         },
         .Passives = PassivesFrom(20001)},
        {.Classes = {
            {Mage, Color::Hex(0x3A6EE0), {
                {101, 0, 0}, {102, 0, 1, 101}, {106, 0, 2, 102},
                {103, 1, 0}, {105, 1, 1, 103},
                {104, 2, 0}, {107, 2, 2, 104}}},
            {Warlock, Color::Hex(0x7C38C0), {
                {201, 0, 0}, {202, 0, 1, 201}, {207, 0, 2, 202},
                {205, 1, 0}, {206, 1, 1, 205},
                {203, 2, 0}, {204, 2, 2, 203}}},
            {Priest, Color::Hex(0xF4DC9C), {
                {301, 0, 0}, {305, 0, 1, 301}, {306, 0, 2, 305},
                {302, 1.5f, 0}, {303, 1, 1, 302}, {304, 2, 1, 302}, {307, 2, 2, 304}}},
         },
         .Passives = PassivesFrom(10001)},
        {.Classes = {
            {Assassin, Color::Hex(0xA82440), {
                {401, 0, 0}, {402, 0, 1, 401}, {407, 0, 2, 402},
                {403, 1, 0}, {404, 1, 1, 403},
                {405, 2, 0}, {406, 2, 2, 405}}},
            {Druid, Color::Hex(0x62A834), {
                {601, 0, 0}, {602, 0, 1, 601}, {607, 0, 2, 602},
                {603, 1, 0}, {606, 1, 1, 603},
                {604, 2, 0}, {605, 2, 2, 604}}},
            {Ranger, Color::Hex(0x22A094), {
                {501, 0, 0}, {502, 0, 1, 501}, {506, 0, 2, 502},
                {503, 1, 0}, {505, 1, 1, 503}, {507, 1, 2, 505},
                {504, 2, 0}}},
         },
         .Passives = PassivesFrom(30001)},
    };
    // clang-format on
    return plans;
}

}  // namespace tavo
