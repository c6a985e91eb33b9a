/*
 * Builds a building for each case, asks for its requirement or benefit rows and compares them with
 * one readable line. `Spelled()` joins the rows and turns sprite tags into short words, so the
 * expected text also pins the order of rows, the colours and the number formats. Requirement rows
 * depend on the player's wallet, the population and the buildings already placed, while benefit
 * rows depend on the building alone.
 */
#include "town_ui/building_info/info_rows.h"

#include <gtest/gtest.h>

#include "town_ui/inline_sprites.h"

namespace tavo {
namespace {

using namespace KeshServer;

// Takes the record by value and moves it into shared ownership, as the server records hold each
// other by shared pointer.
template <class Record>
std::shared_ptr<Record> Shared(Record record) {
    return std::make_shared<Record>(std::move(record));
}

/// The rows parted by bars, with each sprite as a word in brackets.
std::string Spelled(const std::vector<InfoRow>& rows) {
    using S = InlineSprites;
    std::string text;
    for (const InfoRow& row : rows) text += (text.empty() ? "" : "|") + row.Label + row.Value;
    for (const auto& [tag, word] : {std::pair{S::GoldSprite, "[coin]"},
                                    {S::DiamondSprite, "[gem]"},
                                    {S::DirovCrystalSprite, "[dirov]"},
                                    {S::PopulationSprite, "[folk]"},
                                    {S::HourglassSprite, "[tick]"},
                                    {S::ResASprite, "[A]"},
                                    {S::ResBSprite, "[B]"},
                                    {S::ResCSprite, "[C]"}}) {
        // The search restarts at the front after each replacement, so it ends only if no word
        // contains the tag it stands in for.
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag)) {
            text.replace(at, std::string_view(tag).size(), word);
        }
    }
    return text;
}

// `Describe` is a plain function pointer, so the lambdas given to it can't capture anything.
struct RowsCase {
    void (*Describe)(Building&);
    std::string Rows;
};

TEST(InfoRows, RequirementsAreRedWhereThePlayerFallsShort) {
    ServerState state;
    state.LoggedUser = Shared(User({}, Shared(Wallet{1500, 10}), 1));
    // Two placed buildings with the default id count towards the population needed by a third: at
    // 11 each that is 3 × 11 = 33, above the 30 there are, while 10 each gives exactly 30 and
    // stays uncoloured. A building with id 5 has none placed, so it needs 11.
    state.Map = Shared(MapData{.MapPlacements = {Shared(Building()), Shared(Building())}});
    constexpr int64_t kPopulation = 30;
    // Static, so the lambdas below can use it without a capture.
    static constexpr auto kCoins = Wallet::GameCurrency::Coins;

    // Exact amounts count as enough: 1,500 coins pass and 1,501 turn red. The default currency is
    // diamonds, of which the player has 10. A time of 3725 seconds is 1 hour, 2 minutes and 5
    // seconds.
    const RowsCase cases[] = {
        {[](Building& b) { b.Price = b.DirovPrice = b.TimeToBeBuilt = 0; }, ""},
        {[](Building& b) { b.Price = 1500, b.Currency = kCoins; }, "Price: [coin]1,500"},
        {[](Building& b) { b.Price = 1501, b.Currency = kCoins; }, "Price: [coin]<color=red>1,501</color>"},
        {[](Building& b) { b.Price = 11; }, "Price: [gem]<color=red>11</color>"},
        {[](Building& b) { b.TimeToBeBuilt = 3725, b.RequiredItems[4] = 2, b.DirovPrice = 2000; },
         "Dirov Required: [dirov]2,000|Required Items: |Time to built: 01:02:05"},
        {[](Building& b) { b.Restrictions = Shared(PopulationRestrictions{10}); },
         "Requires: 30[folk] (1 per 10[folk])"},
        {[](Building& b) { b.Restrictions = Shared(PopulationRestrictions{11}); },
         "Requires: <color=red>33[folk] </color> (1 per 11[folk])"},
        {[](Building& b) { b.Restrictions = Shared(PopulationRestrictions{11}), b.BuildingId = 5; },
         "Requires: 11[folk] (1 per 11[folk])"},
    };
    for (const RowsCase& expected : cases) {
        Building building;
        expected.Describe(building);
        EXPECT_EQ(Spelled(RequirementRows(building, state, kPopulation)), expected.Rows);
    }
}

TEST(InfoRows, BenefitsListOnlyWhatTheBuildingGives) {
    // Zero rates get no row and a fourth rate is ignored, yet an empty reserves record still gives
    // its heading. Quest bonuses become whole percentages with the fraction dropped, so 0.155
    // shows as 15, and a huge one stops at the largest 32-bit integer. A Dirov period of 24 hours
    // is written as a day.
    const RowsCase cases[] = {
        {[](Building& b) { b.Production = Shared(ProductionBonus{2}), b.Population = Shared(PopulationInfo{4}); },
         "Population: 4[folk]|Max Orders: +2"},
        {[](Building& b) { b.Gathering = Shared(GatheringInfo{{4, 0, 1, 9}, {}}); },
         "Gathering: |+4[A]/[tick]|+1[C]/[tick]"},
        {[](Building& b) { b.Gathering = Shared(GatheringInfo{{0, 0, 0}, {0, 2.5f, 0}}); },
         "Gathering Bonuses: |+2.5%[B]"},
        {[](Building& b) { b.ReservesBonus = Shared(ReservesInfo{}); }, "Reserves: "},
        {[](Building& b) { b.ReservesBonus = Shared(ReservesInfo{{0, 1200}}); }, "Reserves: |+1200[B]"},
        {[](Building& b) { b.QuestBonus = Shared(QuestBonusInfo{0.155f, -0.1f}); },
         "Quest Bonuses: |+15% [coin]|+-10% xp"},
        {[](Building& b) { b.QuestBonus = Shared(QuestBonusInfo{0, 1e30f}); }, "Quest Bonuses: |+2147483647% xp"},
        {[](Building& b) { b.DirovBonus = Shared(DirovInfo{0, 5, 24}); }, "Dirov: +5[dirov]/day"},
        {[](Building& b) { b.DirovBonus = Shared(DirovInfo{0, 5, 12}); }, "Dirov: +5[dirov]/12 hours"},
    };
    for (const RowsCase& expected : cases) {
        Building building;
        expected.Describe(building);
        EXPECT_EQ(Spelled(BenefitRows(building)), expected.Rows);
    }
}

}  // namespace
}  // namespace tavo
