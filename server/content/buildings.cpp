/*
 * Turns the list of building kinds into a catalogue with one complete record for each kind and
 * level, and makes buildings for the map from it. Each record is filled in three steps: what the
 * kind's levels share, then the costs, then the bonuses. Optional parts are created only when the
 * file names them, so users of a record must expect them to be unset. The catalogue keeps its
 * entries, and Make hands out clones.
 */
#include "protocol/wire/record_json.h"
#include "server/content/reading.h"

namespace tavo::server {
namespace {

template <class Record>
std::shared_ptr<Record> Shared(Record record) {
    // Taking a finished record lets callers use designated initialisers, which make_shared cannot
    // forward.
    return std::make_shared<Record>(std::move(record));
}

/// What all levels of a kind have in common.
void ReadKind(const DataNode& kind, Building& building) {
    // Runs again for each level of the kind, so that every entry is complete without referring to
    // another.
    kind.AllowOnly({"id", "size", "fixed", "civilians", "perCivilians", "paint", "levels"});
    const Vector2Int size = ReadCell(kind["size"]);
    building.BuildingId = kind["id"].As<int>();
    building.XSize = size.x;
    building.YSize = size.y;
    building.CanBeRemoved = !kind.Get("fixed", false);
    if (kind.Has("civilians")) building.Population = Shared(PopulationInfo{kind["civilians"].As<int>()});
    if (kind.Has("perCivilians"))
        building.Restrictions = Shared(PopulationRestrictions{kind["perCivilians"].As<int>()});

    // Relies on a new Building already having its Paint; nothing here creates it.
    PaintInfo& paint = *building.Paint;
    paint.RoofSelectedColor = paint.WallsSelectedColor = kUnpainted;
    if (const std::optional<DataNode> prices = kind.Find("paint")) {
        // The present price is passed as the fallback, so a kind may set one price and keep the
        // default for the other.
        paint.RoofPaintPrice = prices->Get("roof", paint.RoofPaintPrice);
        paint.WallsPaintPrice = prices->Get("walls", paint.WallsPaintPrice);
    }
}

void ReadCosts(const DataNode& level, Building& building) {
    // Diamonds win when both are given: a level with 5 diamonds and 100 coins costs 5 diamonds.
    // With neither, the price is 0 coins.
    const bool forDiamonds = level.Has("diamonds");
    building.Currency = forDiamonds ? Wallet::GameCurrency::Diamonds : Wallet::GameCurrency::Coins;
    building.Price = level.Get<int64_t>(forDiamonds ? "diamonds" : "coins", 0);
    building.RequiredLevel = level.Get("playerLevel", 1);
    if (level.Has("dirov")) building.DirovPrice = level["dirov"].As<int64_t>();
    if (level.Has("items")) building.RequiredItems = ReadItems(level["items"]);
    if (level.Has("seconds")) building.TimeToBeBuilt = ReadPositive(level["seconds"]);
}

void ReadBonuses(const DataNode& level, Building& building) {
    // Either member alone is enough to create the record, and the same goes for the two quest
    // bonuses below.
    if (level.Has("rates") || level.Has("ratePercent")) {
        building.Gathering = Shared(
            GatheringInfo{ReadPerResource<int64_t>(level, "rates"), ReadPerResource<float>(level, "ratePercent")});
    }
    if (level.Has("reserves"))
        building.ReservesBonus = Shared(ReservesInfo{ReadPerResource<int64_t>(level, "reserves")});
    if (level.Has("queueSlots")) building.Production = Shared(ProductionBonus{level["queueSlots"].As<int>()});
    if (level.Has("goldBonus") || level.Has("xpBonus")) {
        building.QuestBonus = Shared(QuestBonusInfo{level.Get("goldBonus", 0.0f), level.Get("xpBonus", 0.0f)});
    }
    if (const std::optional<DataNode> yield = level.Find("dirovYield")) {
        building.DirovBonus = Shared(DirovInfo{.CrystalsPerTime = ReadPositive((*yield)["crystals"]),
                                               .TimePeriod = ReadPositive((*yield)["hours"])});
    }
}

}  // namespace

BuildingCatalogue ReadBuildings(const DataNode& file) {
    BuildingCatalogue catalogue;
    for (const DataNode& kind : file["buildings"].Items()) {
        // The level is the position in the list, counted from 0, so inserting an entry renumbers
        // those after it.
        for (int index = 0; const DataNode& level : kind["levels"].Items()) {
            level.AllowOnly({"name", "playerLevel", "coins", "diamonds", "dirov", "items", "seconds", "rates",
                             "ratePercent", "reserves", "queueSlots", "goldBonus", "xpBonus", "dirovYield"});
            // The reference is to the building itself and not to the list's pointer, so it stays
            // valid when Entries grows.
            Building& building = *catalogue.Entries.emplace_back(std::make_shared<Building>());
            building.BuildingName = level["name"].As<std::string>();
            building.BuildingLevel = index++;
            ReadKind(kind, building);
            ReadCosts(level, building);
            ReadBonuses(level, building);
        }
    }
    return catalogue;
}

// The catalogue still owns what is returned; null means that this kind has no such level.
const Building* BuildingCatalogue::Find(int buildingId, int level) const {
    for (const auto& entry : Entries) {
        if (entry->BuildingId == buildingId && entry->BuildingLevel == level) return entry.get();
    }
    return nullptr;
}

std::shared_ptr<Building> BuildingCatalogue::Make(int buildingId, int level, Vector2Int root,
                                                  PlacementOrientation orientation) const {
    const Building* entry = Find(buildingId, level);
    if (!entry) throw std::out_of_range(fmt::format("no building {} of level {}", buildingId, level));
    // The position and orientation belong to one placement, so they are written to a clone and not
    // to the entry that later calls start from.
    const std::shared_ptr<Building> building = Shared(Clone(*entry));
    building->Position = root;
    building->Orientation = orientation;
    return building;
}

}  // namespace tavo::server
