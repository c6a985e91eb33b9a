/*
 * Checks that the client's settings, auction results and avatar pictures on disc survive a kill in
 * the middle of writing, a data folder that cannot be written and a full disc. Every sale pushed
 * has a number one higher than the last, which is its time stamp and also picks the avatar, so the
 * files tell how far the writing has come. InspectFiles reads them directly and carries storedSale
 * and storedCount forward from look to look. The kill test runs the game as a child process; the
 * others play within the test process, where FullDisc can limit file sizes.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include "base/constants.h"
#include "core/storage/auction_results.h"
#include "core/storage/storage_manager.h"
#include "engine/json/data_node.h"
#include "engine/platform/files.h"
#include "engine/platform/local_settings.h"
#include "engine/render/picture_formats.h"
#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/process.h"
#include "tests/support/soak.h"

namespace tavo {
namespace {

constexpr std::string_view kUnseenSales = Constants::Prefs::IngameNotifications::AuctionResultsNo;

/// While it lives no file of this process grows beyond a few bytes, as on a full disc.
class FullDisc {
public:
    // Ignored before the limit drops: by default SIGXFSZ ends the process, whereas now an
    // oversized write fails with an error that the client can handle.
    FullDisc() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard
        // limit again, and the destructor has to.
        const rlimit full{.rlim_cur = 10, .rlim_max = limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisc() {
        // The limit goes back first, so that no write can exceed it once the old handler is in
        // place.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class DataFolderFaults : public test::GameFixture {
protected:
    static constexpr int kAvatars = 12;

    /// Has the client write all three: the sale, the count of unseen sales in its settings, and the avatar.
    void ReportSale() {
        using namespace KeshServer;
        DataUpdate update;
        update.AuctionData = std::make_shared<AuctionsData>();
        // `sales` is raised here, before the avatar is chosen from it below: the 13th sale has
        // time stamp 13 and avatar 13 % 12 = 1.
        update.AuctionData->MyResults.push_back(
            std::make_shared<AuctionResult>(AuctionResult{.ItemId = 4, .TimeStamp = ++sales, .Amount = 2}));
        update.LoggedUser = std::make_shared<User>();
        update.LoggedUser->PublicDets =
            std::make_shared<PublicDetails>(PublicDetails{.SelectedAvatar = sales % kAvatars});
        server.Push(update);
    }

    void PlayASale() {
        ReportSale();
        // Shared with the callback, so that the flag still exists if the picture comes after this
        // function has been left.
        const auto loaded = std::make_shared<bool>();
        StorageManager::Instance()->GetAvatarImage(sales % kAvatars, [loaded](const SpritePtr& picture) {
            *loaded = picture != StorageManager::Instance()->DefaultAvatar;
        });
        player.WaitUntil([&] { return *loaded; });
        player.Step(2);
    }

    void ExpectThreeReports() const {
        // The avatar is matched by its extension alone, because its file name changes with the
        // sale.
        for (const char* file : {"local_settings.json", "voza.zovik", ".jpeg"}) EXPECT_GT(log.Count(file), 0) << file;
    }

    /// Expects each file to be whole, and no older than when it was last looked at.
    void InspectFiles() {
        if (const auto settings = ReadFile(folder.Path() / "local_settings.json")) {
            const int unseen = DataNode::Parse(*settings, "settings").Get(kUnseenSales, 0);
            // The exchange stores the new count and yields the previous one, so a count that falls
            // between two looks fails.
            ASSERT_GE(unseen, std::exchange(storedCount, unseen));
        } else {
            // A missing file is accepted only until a count above zero has been seen; after that
            // it would mean lost data.
            ASSERT_EQ(storedCount, 0);
        }
        if (const auto results = ReadFile(folder.Path() / "VOza/voza.zovik")) {
            const int newest = DataNode::Parse(*results, "sales")["SavedResults"].Items().back()["TimeStamp"].As<int>();
            ASSERT_GE(newest, std::exchange(storedSale, newest));
        } else {
            ASSERT_EQ(storedSale, 0);
        }
        for (int id = 0; id < kAvatars; ++id) {
            const auto picture = ReadFile(folder.Path() / fmt::format("images/avatars/{}.jpeg", id));
            // A picture may be missing, as not every avatar has been fetched, but one that exists
            // must be complete.
            ASSERT_TRUE(!picture || picture->ends_with("\xFF\xD9")) << "avatar " << id << " lacks the end of a JPEG";
        }
    }

    test::LogCapture log;
    int sales = 0;
    // These two outlast each life of the client, so a restart that loses stored sales is noticed
    // as well.
    int storedCount = 0;
    int storedSale = 0;
};

TEST_F(DataFolderFaults, AClientThatIsKilledWhileWritingLeavesWholeFiles) {
    using namespace std::chrono;
    Random random(test::SeedOfRun(0));
    for (int life = 0; life < (test::Soaking() ? 40 : 2); ++life) {
        // Lives that wait for the avatar folder need it gone first, or they would be due at once.
        std::filesystem::remove_all(folder.Path() / "images");
        test::Process game(
            {InstallFolder() / "bin/tavo", "--verbose", "--size", "320x240", "--data-dir", folder.Path(), "--server",
             fmt::format("127.0.0.1:{}", server.Port()), "--web", server.WebAddress(), "--user-id", kAccount},
            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, folder.Path());
        ASSERT_TRUE(game.WaitForOutput("user logged in")) << game.Output();
        // From the second life on, the client starts here on the settings and results that the
        // last kill left.
        EXPECT_EQ(game.Count("afresh") + game.Count("from their defaults"), 0) << game.Output();

        // Every look at the files sees what a kill at that moment would leave.
        const int lastSale = sales + random.Range(1, 150);
        // The target was drawn before these raise `sales`. In the first life it is at most 150 of
        // 200, so at least 50 sales lie beyond it.
        for (int sale = 0; sale < 200; ++sale) ReportSale();
        const bool awaitsAvatar = life % 2 == 1;
        const auto isDue = [&] {
            return awaitsAvatar ? std::filesystem::exists(folder.Path() / "images/avatars") : storedSale >= lastSale;
        };
        // `storedSale` moves only through InspectFiles, so the looks in this loop are also what
        // makes an even life due.
        for (const auto deadline = steady_clock::now() + minutes(1); !isDue();) {
            ASSERT_LT(steady_clock::now(), deadline) << "the client does not write";
            ASSERT_NO_FATAL_FAILURE(InspectFiles());
            std::this_thread::sleep_for(microseconds(random.Range(0, 2000)));
        }
        game.Finish(SIGKILL);
        ASSERT_NO_FATAL_FAILURE(InspectFiles());
    }

    EnterTown();
    // The client, now in this process, must read the same values from the folder as the last look
    // did. Its list has the newest sale first, while the file has it last.
    EXPECT_EQ(LocalSettings::GetInt(kUnseenSales), storedCount);
    EXPECT_EQ(LocalStorage::AuctionResults::GetAuctionResults().at(0)->TimeStamp, storedSale);
}

TEST_F(DataFolderFaults, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    options.DataFolder = "/proc/self";  // Not even root can write here.
    EnterTown();
    PlayASale();
    ExpectThreeReports();
    EXPECT_EQ(LocalStorage::AuctionResults::GetAuctionResults().size(), 1);
    EXPECT_EQ(LocalSettings::GetInt(kUnseenSales), 1);
    player.Tap("Buttons/Settings");
    player.Tap("SettingsPanel/Music");
}

TEST_F(DataFolderFaults, AFullDiscIsReportedKeepsTheOldFilesAndIsCaughtUpWith) {
    EnterTown();
    PlayASale();
    {
        const FullDisc full;
        PlayASale();
    }
    ExpectThreeReports();
    InspectFiles();
    // The second sale met the full disc, so the files still hold just the first.
    EXPECT_EQ(storedSale, 1);
    EXPECT_EQ(storedCount, 1);

    PlayASale();
    EnterTown();
    // Three includes the sale that could not be stored at the time: the third one's writing
    // brought it along.
    EXPECT_EQ(LocalStorage::AuctionResults::GetAuctionResults().size(), 3);
    EXPECT_EQ(LocalSettings::GetInt(kUnseenSales), 3);
}

}  // namespace
}  // namespace tavo
