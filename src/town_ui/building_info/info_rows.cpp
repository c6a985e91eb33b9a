/*
 * Turns a building's record into rows of rich text, one list for what it takes to build and one
 * for what it gives. RequirementRows weighs the record against the wallet, the placed buildings
 * and the population, while BenefitRows reads the record alone. Both append rows in the order in
 * which the panel shows them and skip parts that the record lacks. Nothing is kept between calls,
 * so a red mark holds only for the state that was passed in.
 */
#include "town_ui/building_info/info_rows.h"

#include <fmt/format.h>

#include "base/number_formats.h"
#include "base/time_formats.h"
#include "engine/core/numbers.h"
#include "town_ui/inline_sprites.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {
namespace {

using KeshServer::Building;
using KeshServer::OrEmpty;
using KeshServer::Utilities::ToMoneyFormat;
using Sprites = InlineSprites;
using InfoRows = std::vector<InfoRow>;

constexpr int kHoursInDay = 24;

// Needs `building.Restrictions` to be set, which RequirementRows checks first. The need covers the
// copies already on the map and the one to be built: at 5 civilians each with 3 placed it is 5 *
// (3 + 1) = 20, so a population of 19 shows red and 20 does not.
std::string PopulationNeed(const Building& building, const ServerState& state, int64_t population) {
    const auto placed = KeshServer::AllOf<Building>(OrEmpty(state.Map).MapPlacements);
    const int each = building.Restrictions->PerCivilians;
    const int64_t need = each * (std::ranges::count(placed, building.BuildingId, &Building::BuildingId) + 1);
    if (population < need) {
        return fmt::format("<color=red>{0}{1} </color> (1 per {2}{1})", need, Sprites::PopulationSprite, each);
    }
    return fmt::format("{0}{1} (1 per {2}{1})", need, Sprites::PopulationSprite, each);
}

/// A line for each resource whose number is positive; `write` gives its value from that and the resource's sprite.
template <class Number>
InfoRows PerResource(const std::vector<Number>& numbers, const auto& write, InfoRow::Kind kind = InfoRow::Kind::Plain) {
    InfoRows rows;
    for (size_t i = 0; i < KeshServer::kResourceCount; ++i) {
        // One index picks both the number and its sprite, so `numbers` has to keep the order of
        // ResSprites. For {0, 40} the only row carries the second sprite.
        const Number number = KeshServer::ValueAt(numbers, i);
        if (number > 0) rows.push_back({"", write(number, Sprites::ResSprites[i]), kind});
    }
    return rows;
}

// The heading carries the label and the lines keep theirs empty. UiHelper::AddRow relies on that
// to draw no rule between a heading and its lines.
void AddGroup(InfoRows& rows, InfoRow heading, const InfoRows& lines) {
    rows.push_back(std::move(heading));
    rows.insert(rows.end(), lines.begin(), lines.end());
}

void AddGathering(InfoRows& rows, const KeshServer::GatheringInfo& gathering) {
    const auto rate = [](int64_t amount, const char* sprite) {
        return fmt::format("+{}{}/{}", amount, sprite, Sprites::HourglassSprite);
    };
    const auto bonus = [](float percent, const char* sprite) {
        return fmt::format("+{}%{}", KeshServer::Utilities::ToGeneralFormat(percent), sprite);
    };
    // Both lists are built before any heading is added, so that a group without lines leaves no
    // bare heading behind. Rates are Compact, and so is their heading, which keeps the group in
    // small type in the catalogue too.
    const InfoRows rates = PerResource(gathering.RatesPerTick, rate, InfoRow::Kind::Compact);
    const InfoRows bonuses = PerResource(gathering.BonusPerc, bonus);
    if (!rates.empty()) AddGroup(rows, {"Gathering: ", "", InfoRow::Kind::Compact}, rates);
    if (!bonuses.empty()) AddGroup(rows, {"Gathering Bonuses: ", ""}, bonuses);
}

void AddQuestBonus(InfoRows& rows, const KeshServer::QuestBonusInfo& bonus) {
    const auto add = [&](float fraction, std::string_view of) {
        // The record holds fractions, so 0.25 is written as "+25%".
        if (fraction != 0) rows.push_back({"", fmt::format("+{}% {}", ToInt32(fraction * 100), of)});
    };
    rows.push_back({"Quest Bonuses: ", ""});
    add(bonus.GoldBonus, Sprites::GoldSprite);
    add(bonus.XpBonus, "xp");
}

// A period of 24 reads "/day", and one of 12 reads "/12 hours".
std::string DirovYield(const KeshServer::DirovInfo& dirov) {
    const std::string period = dirov.TimePeriod == kHoursInDay ? "day" : fmt::format("{} hours", dirov.TimePeriod);
    return fmt::format("+{}{}/{}", dirov.CrystalsPerTime, Sprites::DirovCrystalSprite, period);
}

}  // namespace

// An absent price counts as 0, and a currency other than Coins is measured against the diamonds. A
// balance equal to the price is enough: with 100 coins, a price of 100 stays plain and 101 turns
// red.
std::string PriceText(const Building& building, const ServerState& state) {
    const KeshServer::Wallet& wallet = state.PlayerWallet();
    const bool inCoins = building.Currency == KeshServer::Wallet::GameCurrency::Coins;
    const int64_t price = building.Price.value_or(0);
    const bool lacking = (inCoins ? wallet.Coins : wallet.Diamonds) < price;
    return (inCoins ? Sprites::GoldSprite : Sprites::DiamondSprite) + RedIf(lacking, ToMoneyFormat(price));
}

InfoRows RequirementRows(const Building& building, const ServerState& state, int64_t population) {
    InfoRows rows;
    // An empty optional compares less than 0, so this test also covers an absent value. The tests
    // below work alike, and their dereferences are reached only when there is a value.
    if (building.Price > 0) rows.push_back({"Price: ", PriceText(building, state)});
    if (building.DirovPrice > 0) {
        rows.push_back({"Dirov Required: ", Sprites::DirovCrystalSprite + ToMoneyFormat(*building.DirovPrice)});
    }
    // This row holds only its label. Its kind tells the caller to put the item cells right after
    // it.
    if (!building.RequiredItems.empty()) rows.push_back({"Required Items: ", "", InfoRow::Kind::Items});
    if (building.TimeToBeBuilt > 0) {
        rows.push_back({"Time to built: ", KeshServer::EngineExtensions::ToTime(*building.TimeToBeBuilt)});
    }
    if (building.Restrictions) rows.push_back({"Requires: ", PopulationNeed(building, state, population)});
    return rows;
}

InfoRows BenefitRows(const Building& building) {
    InfoRows rows;
    if (building.Population) {
        rows.push_back(
            {"Population: ", fmt::format("{}{}", building.Population->Civilians, Sprites::PopulationSprite)});
    }
    if (building.Gathering) AddGathering(rows, *building.Gathering);
    if (building.ReservesBonus) {
        const auto reserve = [](int64_t amount, const char* sprite) { return fmt::format("+{}{}", amount, sprite); };
        AddGroup(rows, {"Reserves: ", ""}, PerResource(building.ReservesBonus->Reserves, reserve));
    }
    if (building.QuestBonus) AddQuestBonus(rows, *building.QuestBonus);
    if (building.Production)
        rows.push_back({"Max Orders: ", fmt::format("+{}", building.Production->CraftingQueueSlot)});
    if (building.DirovBonus) rows.push_back({"Dirov: ", DirovYield(*building.DirovBonus)});
    return rows;
}

std::string TitleOf(const Building& building) {
    return building.BuildingName.empty() ? "-" : std::string(building.BuildingName);
}

// A player exactly at the required level is not locked out: level 5 opens a building that requires
// 5.
bool IsLocked(const Building& building, const ServerState& state) {
    return building.RequiredLevel > state.PlayerLevel().Level;
}

}  // namespace tavo
