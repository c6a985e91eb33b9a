#include "town_ui/profile/town_statistics.h"

#include <array>

#include "core/hub/server_state.h"
#include "engine/core/numbers.h"
#include "town_ui/inline_sprites.h"

namespace tavo {
namespace {

constexpr std::array<std::string_view, KeshServer::kResourceCount> kRatePlaceholders{"RESA", "RESB", "RESC"};

struct BuildingTotals {
    float XpBonus = 0;
    float GoldBonus = 0;
    std::array<int64_t, KeshServer::kResourceCount> Rates{};

    void Add(const KeshServer::Building& entry) {
        XpBonus += KeshServer::OrEmpty(entry.QuestBonus).XpBonus;
        GoldBonus += KeshServer::OrEmpty(entry.QuestBonus).GoldBonus;
        const auto& rates = KeshServer::OrEmpty(entry.Gathering).RatesPerTick;
        for (size_t i = 0; i < Rates.size(); ++i) Rates[i] = SaturatingAdd(Rates[i], KeshServer::ValueAt(rates, i));
    }
};

void FillIn(std::string& text, std::string_view placeholder, int64_t figure) {
    const std::string digits = std::to_string(figure);
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), digits);
    }
}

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
    constexpr float kPercent = 100;
    const KeshServer::MapData& map = KeshServer::OrEmpty(state.Map);
    const auto buildings = KeshServer::AllOf<KeshServer::Building>(map.MapPlacements);
    BuildingTotals totals;
    for (const auto& placed : buildings) {
        if (const auto entry = state.FindAvailableBuilding(placed->BuildingId, placed->BuildingLevel))
            totals.Add(*entry);
    }

    FillIn(text, "SEGS", std::ssize(map.MapSegments));
    FillIn(text, "BUILDINGS", std::ssize(buildings));
    FillIn(text, "XPBONUS", ToInt32(totals.XpBonus * kPercent));
    FillIn(text, "GOLDBONUS", ToInt32(totals.GoldBonus * kPercent));
    FillIn(text, "CRAFTINGQ", KeshServer::OrEmpty(state.CraftingQ).MaxOrders);
    for (size_t i = 0; i < kRatePlaceholders.size(); ++i) FillIn(text, kRatePlaceholders[i], totals.Rates[i]);
    return text;
}

}  // namespace tavo
