/*
 * Builds the text of the profile's statistics in two steps: a template with placeholder words, and
 * a pass that puts the town's current figures in their place. The figures are digits with at most
 * a sign, so none of them can be taken for a placeholder that is filled in later.
 */
#include "town_ui/profile/town_statistics.h"

#include <array>

#include "base/text_edits.h"
#include "core/grid/affordability.h"
#include "core/hub/server_state.h"
#include "engine/core/numbers.h"
#include "town_ui/inline_sprites.h"

namespace tavo {
namespace {

// The index is that of the resource: the same one picks its sprite in the template and its rate in
// FillTownStatistics.
constexpr std::array<std::string_view, KeshServer::kResourceCount> kRatePlaceholders{"RESA", "RESB", "RESC"};

}  // namespace

std::string DefaultStatsTemplate() {
    std::string text = "SEGS segs\nBUILDINGS\n+XPBONUS%\n+GOLDBONUS%\nCRAFTINGQ slots";
    for (size_t i = 0; i < kRatePlaceholders.size(); ++i) {
        text += fmt::format("\n+{}<size=30><voffset=14>{}/{}</voffset></size>", kRatePlaceholders[i],
                            InlineSprites::ResSprites[i], InlineSprites::HourglassSprite);
    }
    return text;
}

std::string FillTownStatistics(std::string text, const ServerState& state) {
    using KeshServer::OrEmpty;
    constexpr float kPercent = 100;
    const KeshServer::MapData& map = OrEmpty(state.Map);
    const auto buildings = KeshServer::AllOf<KeshServer::Building>(map.MapPlacements);
    float xpBonus = 0;
    float goldBonus = 0;
    for (const auto& placed : buildings) {
        const auto entry = state.FindAvailableBuilding(placed->BuildingId, placed->BuildingLevel);
        // A building without a catalogue entry for its level, or an entry without a bonus, is read
        // as an empty record instead of through a null pointer.
        const KeshServer::QuestBonusInfo& bonus = OrEmpty(OrEmpty(entry).QuestBonus);
        xpBonus += bonus.XpBonus;
        goldBonus += bonus.GoldBonus;
    }
    const KeshServer::ResourceAmounts rates = KeshServer::Utilities::GetRatesPerTick(state);

    const auto fillIn = [&text](std::string_view name, int64_t figure) {
        ReplaceAll(text, name, std::to_string(figure));
    };
    fillIn("SEGS", std::ssize(map.MapSegments));
    fillIn("BUILDINGS", std::ssize(buildings));
    // Bonuses are summed as fractions and converted once: 0.25 and 0.5 give 0.75, shown as 75.
    fillIn("XPBONUS", ToInt32(xpBonus * kPercent));
    fillIn("GOLDBONUS", ToInt32(goldBonus * kPercent));
    fillIn("CRAFTINGQ", OrEmpty(state.CraftingQ).MaxOrders);
    for (size_t i = 0; i < kRatePlaceholders.size(); ++i) fillIn(kRatePlaceholders[i], rates[i]);
    return text;
}

}  // namespace tavo
