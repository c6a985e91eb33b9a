/*
 * Moves the player through the levels and keeps the hero's point totals in step. GainExperience
 * goes through EnterLevel for each level gained, so one large gain can cross several levels and
 * bring the reward of each.
 */
#include "engine/core/numbers.h"
#include "server/content/world.h"
#include "server/rules/account/account.h"
#include "server/rules/purse.h"

namespace tavo::server {
namespace {

constexpr int64_t kAtHighestLevel = -1;

}  // namespace

void EnterLevel(Player& player, int level) {
    const std::vector<int64_t>& table = player.World.Economy.ExperiencePerLevel;
    // Entry level - 1 is what it takes to leave that level. A table of 3 entries thus makes level
    // 4 the highest.
    player.Level = {level, 0, level <= std::ssize(table) ? ValueAt(table, level - 1) : kAtHighestLevel};
    player.Arena.Hero.BaseAttributes->TotalPoints = player.World.Arena.AttributePoints.At(level);
    player.Arena.Hero.Skills->TotalPoints = player.World.Arena.SkillPoints.At(level);
    player.Changed |= DataToUpdate::User;
    player.ArenaChanged |= ArenaDataToUpdate::Character;
}

void GainExperience(Player& player, int64_t experience) {
    LevelDetails& level = player.Level;
    // Kept in a local because EnterLevel sets the experience back to 0. With needs of 100 and 200,
    // 320 gathered at level 1 ends as 20 at level 3.
    int64_t gathered = SaturatingAdd(level.ExperienceInLevel, experience);
    while (level.ExperienceNeeded != kAtHighestLevel && gathered >= level.ExperienceNeeded) {
        gathered -= level.ExperienceNeeded;
        EnterLevel(player, level.Level + 1);
        Grant(player, {.Diamonds = player.World.Economy.DiamondsPerLevel});
        ++player.Arena.Inventory.RareAugments;
        player.ArenaChanged |= ArenaDataToUpdate::Inventory;
    }
    level.ExperienceInLevel = level.ExperienceNeeded == kAtHighestLevel ? 0 : gathered;
    player.Changed |= DataToUpdate::User;
}

}  // namespace tavo::server
