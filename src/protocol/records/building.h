#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/records/dictionary.h"
#include "protocol/records/map_data.h"
#include "protocol/records/resource.h"
#include "protocol/records/user.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

struct PaintInfo {
    int RoofSelectedColor = 0;  ///< A colour index.
    int64_t RoofPaintPrice = -1;
    int WallsSelectedColor = 0;  ///< A colour index.
    int64_t WallsPaintPrice = -1;

    void Fields(auto& field) {
        field("RoofSelectedColor", RoofSelectedColor);
        field("RoofPaintPrice", RoofPaintPrice);
        field("WallsSelectedColor", WallsSelectedColor);
        field("WallsPaintPrice", WallsPaintPrice);
    }
};

/// How a building grows Dirov crystals.
struct DirovInfo {
    int CrystalsForGathering = 0;
    int CrystalsPerTime = 0;
    int TimePeriod = 0;
    int64_t LastProcessingTime = 0;  ///< Unix seconds.

    void Fields(auto& field) {
        field("CrystalsForGathering", CrystalsForGathering);
        field("CrystalsPerTime", CrystalsPerTime);
        field("TimePeriod", TimePeriod);
        field("LastProcessingTime", LastProcessingTime);
    }
};

/// The storage that a building adds.
struct ReservesInfo {
    ResourceAmounts Reserves = ResourceAmounts(kResourceCount);

    void Fields(auto& field) { field("Reserves", Reserves); }
};

struct GatheringInfo {
    ResourceAmounts RatesPerTick = ResourceAmounts(kResourceCount);
    std::vector<float> BonusPerc = std::vector<float>(kResourceCount);  ///< Per resource; read it with ValueAt.

    void Fields(auto& field) {
        field("RatesPerTick", RatesPerTick);
        field("BonusPerc", BonusPerc);
    }
};

/// The population that a building needs.
struct PopulationRestrictions {
    int PerCivilians = 0;

    void Fields(auto& field) { field("PerCivilians", PerCivilians); }
};

/// The population that a building houses.
struct PopulationInfo {
    int Civilians = 1;

    void Fields(auto& field) { field("Civilians", Civilians); }
};

struct ProductionBonus {
    int CraftingQueueSlot = 0;

    void Fields(auto& field) { field("CraftingQueueSlot", CraftingQueueSlot); }
};

struct QuestBonusInfo {
    float GoldBonus = 0;
    float XpBonus = 0;

    void Fields(auto& field) {
        field("GoldBonus", GoldBonus);
        field("XpBonus", XpBonus);
    }
};

/// A building on the map, or an entry of the building catalogue.
struct Building : MapPlacement {
    NullableText InternalBuildingName;
    NullableText BuildingName;
    int BuildingId = 0;  ///< The kind, in the catalogue.
    int BuildingLevel = 0;
    std::optional<int> XSize;  ///< In cells, along the building's own axis.
    std::optional<int> YSize;
    std::optional<int> RequiredLevel;  ///< Of the player.
    std::optional<int64_t> Price;      ///< In Currency.
    std::optional<int64_t> DirovPrice;
    bool CanBeRemoved = false;
    std::optional<int64_t> TimeToBeBuilt;  ///< Seconds.
    std::optional<int64_t> CompletionTS;   ///< When the construction or upgrade ends, in Unix seconds.
    std::shared_ptr<GatheringInfo> Gathering;
    std::shared_ptr<PopulationRestrictions> Restrictions;
    std::shared_ptr<PopulationInfo> Population;
    std::shared_ptr<ProductionBonus> Production;
    std::shared_ptr<QuestBonusInfo> QuestBonus;
    std::shared_ptr<ReservesInfo> ReservesBonus;
    std::shared_ptr<DirovInfo> DirovBonus;
    std::shared_ptr<PaintInfo> Paint;
    std::optional<Wallet::GameCurrency> Currency;
    Nullable<Dictionary<int, int>> RequiredItems;  ///< Crafted item id to the amount that building consumes.

    Building();
    explicit Building(PlacementOrientation orientation);

    /// The footprint along the server's axes, in cells; 0 for a size that is not set.
    int GetRelativeSizeX() const;
    int GetRelativeSizeY() const;

    void Fields(auto& field) {
        MapPlacement::Fields(field);
        field.ClientOnly("InternalBuildingName", InternalBuildingName);
        field("BuildingName", BuildingName);
        field("BuildingId", BuildingId);
        field("BuildingLevel", BuildingLevel);
        field("XSize", XSize);
        field("YSize", YSize);
        field("RequiredLevel", RequiredLevel);
        field("Price", Price);
        field("DirovPrice", DirovPrice);
        field("CanBeRemoved", CanBeRemoved);
        field("TimeToBeBuilt", TimeToBeBuilt);
        field("CompletionTS", CompletionTS);
        field("Gathering", Gathering);
        field("Restrictions", Restrictions);
        field("Population", Population);
        field("Production", Production);
        field("QuestBonus", QuestBonus);
        field("ReservesBonus", ReservesBonus);
        field("DirovBonus", DirovBonus);
        field("Paint", Paint);
        field("Currency", Currency);
        field("RequiredItems", RequiredItems);
    }
};

}  // namespace tavo::KeshServer
