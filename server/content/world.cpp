/*
 * Builds the World, the data that all players share, from the JSON files of one folder. The
 * constructor loads each file and passes its root to a reader, either one of the helpers here or
 * one declared in reading.h. economy.json feeds both the settings and the economy, and the island
 * is read against the building catalogue, so the buildings come first. A reader that throws ends
 * the construction, so no half-filled World is ever handed out.
 */
#include "server/content/world.h"

#include "server/content/reading.h"

namespace tavo::server {
namespace {

/// Steps the render scale down below 25 frames a second and up above 45.
std::shared_ptr<DynamicResolutionSettings> ResolutionSettings() {
    // The limits run from the densest screens down to 0 dpi, and the scale grows as the density
    // falls. The thresholds below are frame times: 1000 / 40 ms is 25 frames a second, and 1000 /
    // 22 ms is about 45.
    const auto limit = [](float dpi, float scale) { return std::make_shared<DPILimits>(DPILimits{dpi, scale}); };
    return std::make_shared<DynamicResolutionSettings>(DynamicResolutionSettings{
        .Active = true,
        .ScalingLimits = List<DPILimits>{limit(400, 0.5f), limit(250, 0.65f), limit(0, 0.8f)},
        .ResolutionDecreaseThresholdms = 40,
        .ResolutionIncreaseThresholdms = 22,
        .ScalingStep = 0.05f,
        .NumFramesAvg = 30,
    });
}

// The secondsPerTick value goes through ReadPositive, unlike the other numbers here. The two
// rating numbers are set by position, so their order must follow the fields of
// RateUsDialogSettings.
SharedSettings ReadSettings(const DataNode& file) {
    return {
        .SecsPerTick = ReadPositive(file["secondsPerTick"]),
        .AuctionsMaxHours = file["market"]["offerHours"].As<int>(),
        .VersionNumber = file["clientVersion"].As<int>(),
        .AHRequiredLevel = file["market"]["playerLevel"].As<int>(),
        .DynamicResSettings = ResolutionSettings(),
        .RateUsSettings = std::make_shared<RateUsDialogSettings>(RateUsDialogSettings{
            file["rating"]["playerLevel"].As<int>(), file["rating"]["againAfterLevels"].As<int>()}),
    };
}

// Start resources may be left out, which gives zeros, but a list of the wrong length fails. The
// contest's length is given in days: 7 becomes 7 * 24 * 3600 = 604800 seconds.
Economy ReadEconomy(const DataNode& file) {
    const DataNode start = file["start"];
    const DataNode market = file["market"];
    return {
        .StartWallet = {start["coins"].As<int64_t>(), start["diamonds"].As<int64_t>()},
        .StartDirov = start["dirov"].As<int64_t>(),
        .StartResources = ReadPerResource<int64_t>(start, "resources"),
        .ExperiencePerLevel = file["experiencePerLevel"].AsList<int64_t>(),
        .DiamondsPerLevel = file["diamondsPerLevel"].As<int64_t>(),
        .PaintColours = file["paintColours"].As<int>(),
        .FirstLandPrice = file["land"]["firstPrice"].As<int64_t>(),
        .LandPriceStep = file["land"]["priceStep"].As<int64_t>(),
        .Market = {.MaxOffers = market["maxOffers"].As<int>(),
                   .RestockSeconds = market["restockSeconds"].As<int>(),
                   .FairPricePerWorth = market["fairPricePerWorth"].As<double>(),
                   .LongestSaleSeconds = market["longestSaleSeconds"].As<int>()},
        .AdCoins = file["ads"]["coins"].As<int64_t>(),
        .AdDiamonds = file["ads"]["diamonds"].As<int64_t>(),
        .AdCoolDownSeconds = file["ads"]["coolDownSeconds"].As<int>(),
        .ContestSeconds = ReadPositive(file["leaderboard"]["days"]) * 24 * kSecondsPerHour,
        .ContestDiamonds = file["leaderboard"]["diamonds"].AsList<int64_t>(),
    };
}

// Avatars are always priced in diamonds, and one without a price costs 0.
List<Purchasable> ReadAvatars(const DataNode& file) {
    List<Purchasable> avatars;
    for (const DataNode& entry : file["avatars"].Items()) {
        const auto avatar = std::make_shared<UserAvatar>();
        avatar->Id = entry["id"].As<int>();
        avatar->Currency = Wallet::GameCurrency::Diamonds;
        avatar->Price = entry.Get<int64_t>("diamonds", 0);
        avatars.push_back(avatar);
    }
    return avatars;
}

std::vector<Neighbour> ReadNeighbours(const DataNode& file) {
    constexpr size_t kMadeUpFighters = 5;
    std::vector<Neighbour> neighbours;
    for (const DataNode& entry : file["neighbours"].Items()) {
        // The size is taken before the entry is added, so the first is neighbour-0 and the next
        // neighbour-1. Moving or inserting an entry in the file therefore renumbers those after
        // it.
        neighbours.push_back({
            .Details = {fmt::format("neighbour-{}", neighbours.size()), entry["name"].As<std::string>(),
                        entry["avatar"].As<int>()},
            .TownValue = entry["townValue"].As<int64_t>(),
            .Male = entry.Get("male", false),
        });
    }
    // Four entries fail here and five pass, so later code can count on at least five neighbours.
    if (neighbours.size() < kMadeUpFighters) file["neighbours"].Fail("too few to fill a battle");
    return neighbours;
}

}  // namespace

World::World(const std::filesystem::path& folder) {
    const DataNode economy = DataNode::LoadFile(folder / "economy.json");
    Settings = ReadSettings(economy);
    Economy = ReadEconomy(economy);
    Buildings = ReadBuildings(DataNode::LoadFile(folder / "buildings.json"));
    Craftables = ReadCraftables(DataNode::LoadFile(folder / "craftables.json"));
    // Needs Buildings to be filled already.
    Island = ReadIsland(DataNode::LoadFile(folder / "island.json"), Buildings);
    Quests = ReadQuestRules(DataNode::LoadFile(folder / "quests.json"));
    Avatars = ReadAvatars(DataNode::LoadFile(folder / "avatars.json"));
    Neighbours = ReadNeighbours(DataNode::LoadFile(folder / "neighbours.json"));
    Arena = ReadArena(folder);
}

}  // namespace tavo::server
