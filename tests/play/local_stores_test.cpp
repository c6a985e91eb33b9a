/*
 * Checks what the client keeps on disk between two starts: auction sales and avatar pictures. Each
 * test first puts a damaged file where the store will look and then starts the game, so recovery
 * is tested along with storing. Sales arrive as server updates and are read back through the store
 * and the raw file; avatars are requested with the web host present and again without it.
 */
#include "base/constants.h"
#include "core/storage/auction_results.h"
#include "core/storage/storage_manager.h"
#include "engine/platform/files.h"
#include "engine/platform/local_settings.h"
#include "engine/render/picture_formats.h"
#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

class LocalStores : public test::GameFixture {
protected:
    /// The server reports sales with the timestamps from `first` to `last`.
    void ReportSales(int first, int last) {
        KeshServer::DataUpdate update;
        update.AuctionData = std::make_shared<KeshServer::AuctionsData>();
        for (int time = first; time <= last; ++time) {
            update.AuctionData->MyResults.push_back(std::make_shared<KeshServer::AuctionResult>(
                KeshServer::AuctionResult{.ItemId = 4, .TimeStamp = time, .Amount = 2, .PricePerUnit = 3}));
        }
        server.Push(update);
        player.Step();
    }

    SpritePtr Avatar(int id) {
        // Both requests go out before either is awaited and must yield the same sprite. The
        // callbacks share ownership of the vector, so an answer that comes after this function has
        // returned still has somewhere to go.
        const auto answers = std::make_shared<std::vector<SpritePtr>>();
        const auto keep = [answers](const SpritePtr& sprite) { answers->push_back(sprite); };
        StorageManager::Instance()->GetAvatarImage(id, keep);
        StorageManager::Instance()->GetAvatarImage(id, keep);
        player.WaitUntil([&] { return answers->size() == 2; });
        EXPECT_EQ(answers->front(), answers->back());
        return answers->front();
    }

    static SpritePtr DefaultAvatar() { return StorageManager::Instance()->DefaultAvatar; }

    test::LogCapture log;
};

TEST_F(LocalStores, TheLatestHundredSalesOutlastARestart) {
    const std::filesystem::path file = folder.Path() / "VOza/voza.zovik";
    ASSERT_FALSE(WriteFileAtomically(file, R"({"SavedResults":[{"Item)"));
    EnterTown();
    ReportSales(1, 95);
    EXPECT_EQ(LocalStorage::AuctionResults::GetAuctionResults().size(), 95);
    ReportSales(96, 105);

    EnterTown();
    // Of 105 sales the oldest five are dropped, leaving 6 to 105, read newest first. The counter
    // still says 105, and the file runs the other way, from 6 on.
    const auto results = LocalStorage::AuctionResults::GetAuctionResults();
    ASSERT_EQ(results.size(), 100);
    EXPECT_EQ(results.front()->TimeStamp, 105);
    EXPECT_EQ(results.back()->TimeStamp, 6);
    EXPECT_EQ(LocalSettings::GetInt("AuctionResultsNo "), 105);
    EXPECT_THAT(ReadFile(file).value_or(""),
                testing::StartsWith(R"({"SavedResults":[{"ItemId":4,"BoughtBy":null,"TimeStamp":6,"Amount":2,)"
                                    R"("PricePerUnit":3,"Expired":false,"TotalPrice":6},)"));
}

TEST_F(LocalStores, ABrokenAvatarIsFetchedAgainAndThenNeedsNoWebHost) {
    const std::filesystem::path file = folder.Path() / "images/avatars/2.jpeg";
    ASSERT_FALSE(WriteFileAtomically(file, "no picture"));
    Start();
    EXPECT_NE(Avatar(2), DefaultAvatar());
    EXPECT_EQ(Avatar(StorageManager::kNoAvatar), DefaultAvatar());
    Quit();
    EXPECT_TRUE(DecodePicture(ReadFile(file).value_or("")));

    // With the host's path broken, avatar 2 has to come from the file, while avatar 3 falls back
    // to the default and must leave no file behind.
    options.Settings["WebHost"] += "/gone";
    Start();
    EXPECT_NE(Avatar(2), DefaultAvatar());
    EXPECT_EQ(Avatar(3), DefaultAvatar());
    EXPECT_FALSE(std::filesystem::exists(StorageManager::LocalAvatarPath(3)));
}

}  // namespace
}  // namespace tavo
