/*
 * Plays the profile, avatar and leaderboard panels of the town, with the screen upright and on its
 * side. A test enters the town, taps its way to a panel through player, and then compares the live
 * widgets from UiManager with the expected text, sprites or server state. Saved player data has to
 * be prepared before EnterTown, and leaderboard replies have to be edited before OpenLeaderboard
 * asks for them. Several tests turn the screen or delay an answer midway to check that a panel
 * ends up showing the latest state.
 */
#include "core/storage/storage_manager.h"
#include "engine/ui/controls/text_input.h"
#include "protocol/messages/account_requests.h"
#include "tests/support/either_way_up.h"
#include "tests/support/layout_audit.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/widget_search.h"
#include "town_ui/leaderboard/leadeboard_list_adapter.h"
#include "town_ui/profile/user_avatar_grid_adapter.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/avatar_picture.h"

namespace tavo {
namespace {

class Profile : public test::EitherWayUp {
protected:
    static const IngameUiLayout& Widgets() { return UiManager::Instance()->Widgets(); }
    // The tests pass an avatar's id as the row index, which holds only while the grid lists
    // avatars in id order from 0.
    static AvatarGridViewHolder& AvatarCell(int index) { return *Widgets().AvatarAdapter->VisibleRows().at(index); }

    SpritePtr PictureOf(int avatarId) {
        SpritePtr picture;
        StorageManager::Instance()->GetAvatarImage(avatarId, [&](const SpritePtr& loaded) { picture = loaded; });
        // Works whether the callback runs at once or frames later, and returns only when there is
        // a sprite to compare.
        player.WaitUntil([&] { return picture != nullptr; });
        return picture;
    }

    void OpenAvatars() {
        player.Tap("ChangeAvatar");
        // The cells are read straight after this, so the grid must have finished loading.
        player.WaitUntil([&] { return !player.SeesWidget("LoadingIndicator"); });
    }

    void OpenLeaderboard() {
        player.Tap("Buttons/Social");
        player.Tap("Drawer/Leaderboard");
        player.Step(2);
    }

    /// Lets `edit` change what the server answers about the leaderboard.
    void EditLeaderboard(std::function<void(KeshServer::LeaderboardUpdate&)> edit) {
        server.Intercept([edit = std::move(edit)](server::Exchange& exchange) {
            if (!KeshServer::As<KeshServer::LeaderboardRequest>(exchange.Request)) return;
            // Serving comes first because it produces the reply that is edited next. The last
            // reply must be a DataUpdate that carries leaderboard data, as neither pointer is
            // checked.
            exchange.Serve();
            edit(*KeshServer::As<KeshServer::DataUpdate>(exchange.Replies.back())->LeaderboardData);
        });
    }
};

TEST_P(Profile, ANameIsFilteredAsItIsTypedAndSaved) {
    EnterTown();
    player.Tap("Player/Profile");
    player.Tap("EditName");
    EXPECT_FALSE(player.CanTap("ChangeName/Save"));

    // Outer spaces go first, then the text is cut to 16 characters, and only then are unwanted
    // characters dropped. So the first case keeps 16 letters, while "ééabcdefghijklmnop" is cut
    // after n and loses both accented letters, leaving 14. "abc !" also loses the space that
    // dropping the mark exposes. Three characters are too few to save and four are enough.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"  abcdefghijklmnopqrst  ", "abcdefghijklmnop", true},
        {"ab!", "ab", false},
        {"abcd", "abcd", true},
        {"éàüß", "", false},
        {"ééabcdefghijklmnop", "abcdefghijklmn", true},
        {"<b>Al, 2nd", "bAl, 2nd", true},
        {"abc !", "abc", false},
    };
    for (const auto& [input, kept, valid] : cases) {
        Widgets().ChangeNameInput->SetText(input);
        EXPECT_EQ(Widgets().ChangeNameInput->GetText(), kept) << input;
        EXPECT_EQ(Widgets().ChangeNameConfirmButton->IsInteractable(), valid) << input;
    }

    player.Fill("ChangeName/NameInput", "Row#ena");
    player.Tap("ChangeName/Save");
    player.Step(2);
    EXPECT_FALSE(player.SeesWidget("ChangeName"));
    EXPECT_EQ(player.Reads("EditName"), "Rowena");
}

TEST_P(Profile, APricedAvatarIsBoughtOnceAfterAQuestion) {
    constexpr int kFree = 2;
    constexpr int kPriced = 4;
    Prepare([](server::Player& saved) { saved.Wallet.Diamonds = 7; });
    EnterTown();
    player.Tap("Player/Profile");
    const auto choose = [&](int avatar) {
        OpenAvatars();
        // Confirms that the cell at this index really shows the avatar of that id.
        EXPECT_EQ(AvatarCell(avatar).AvatarImage->GetSprite(), PictureOf(avatar));
        player.Tap(AvatarCell(avatar).BackgroundButton->Object());
        player.Step(2);
    };

    choose(kPriced);
    EXPECT_EQ(Widgets().AvatarConfirmationText->GetText(), R"(Buy avatar for <sprite="diamonds" index=0>5?)");
    // Tapping a priced avatar must only ask; nothing is sent until Buy is tapped.
    EXPECT_TRUE(server.Requests<KeshServer::BuyAndSetAvatarRequest>().empty());
    player.Tap("AvatarConfirmation/Buy");
    player.Step(2);
    EXPECT_EQ(Widgets().AvatarImage->GetSprite(), PictureOf(kPriced));

    // Moves to the free avatar and back to the bought one. Both close the chooser without a
    // question, and the wallet stays at 7 - 5 = 2.
    for (const int avatar : {kFree, kPriced}) {
        choose(avatar);
        EXPECT_FALSE(player.SeesWidget("AvatarSelection"));
        EXPECT_EQ(Widgets().TopProfileImage->GetSprite(), PictureOf(avatar));
    }
    EXPECT_EQ(ServerPlayer().Wallet.Diamonds, 2);
}

TEST_P(Profile, AQuestionLeftOpenThroughATurnNamesTheAvatarThatItBuys) {
    constexpr int kCheap = 4;
    constexpr int kDear = 6;
    EnterTown();
    // Each question is left open and the screen turned, so the second turn returns to the
    // orientation where the cheap avatar was asked about. The question there must now name the
    // dear one, in picture and in price.
    for (const int avatar : {kCheap, kDear}) {
        player.Tap("Player/Profile");
        OpenAvatars();
        player.Tap(AvatarCell(avatar).BackgroundButton->Object());
        player.Turn();
    }
    EXPECT_EQ(Widgets().AvatarConfirmationImage->GetSprite(), PictureOf(kDear));
    EXPECT_THAT(player.Reads("AvatarConfirmation/Question"), testing::EndsWith("10?"));
    player.Tap("AvatarConfirmation/Buy");
    player.Step(2);
    player.Turn();
    EXPECT_FALSE(player.SeesWidget("AvatarConfirmation"));
}

TEST_P(Profile, ALeaderboardThatArrivesWhileTheScreenIsTurnedIsThereAfterwards) {
    EnterTown();
    server.Intercept([](server::Exchange& exchange) { exchange.Held = true; });
    OpenLeaderboard();
    player.Turn();
    // Stops holding new exchanges before the held ones are released, so the leaderboard arrives
    // while the screen is still turned.
    server.Intercept({});
    server.ReleaseHeldReplies();
    player.Step(2);
    player.Turn();
    EXPECT_TRUE(player.SeesWidget("Ranking/Entry"));
}

TEST_P(Profile, ALatePictureDoesNotReplaceALaterChoice) {
    EnterTown();
    ui::Image& image = *Widgets().AvatarConfirmationImage;
    // Picture 1 is loaded in advance, so picture 9, though asked for first below, can be the later
    // one to arrive. Waiting for 9 at the end gives it the chance to overwrite the choice.
    const SpritePtr loaded = PictureOf(1);
    ShowAvatarIn(image, 9);
    ShowAvatarIn(image, 1);
    PictureOf(9);
    EXPECT_EQ(image.GetSprite(), loaded);
}

TEST_P(Profile, TheLeaderboardRanksTheTownsAndCountsDown) {
    EnterTown();
    EditLeaderboard([](KeshServer::LeaderboardUpdate& update) {
        KeshServer::Leaderboard& board = *update.ActiveLeaderboard;
        // 30 hours and 30 seconds ahead, so after a little play the clock reads 30:00:2x: hours
        // run past 24 rather than turning into days, and the last digit is left open.
        board.ExpirationTS = kStartUtc + 30 * 3600 + 30;
        board.PrizeType = static_cast<KeshServer::LeaderboardPrizeType>(7);
        board.PrizeValues = {1500};
        // A dash and four digits are cut from a guest's name, but five digits stay. Markup in a
        // name must show as typed, and an entry without details must still get its row.
        board.ViewEntries[0]->PublicDets->DisplayName = "Guest-1234";
        board.ViewEntries[1]->PublicDets->DisplayName = "Guest-12345";
        board.ViewEntries[2]->PublicDets->DisplayName = "<b>Bold";
        board.ViewEntries[3]->PublicDets = nullptr;
    });
    OpenLeaderboard();
    const auto rows = Widgets().LeaderboardListView->VisibleRows();
    EXPECT_EQ(rows.at(0)->PlayerName->PlainText(), "Guest");
    EXPECT_EQ(rows.at(1)->PlayerName->PlainText(), "Guest-12345");
    EXPECT_EQ(rows.at(2)->PlayerName->PlainText(), "<b>Bold");
    EXPECT_TRUE(IsOpen(rows.at(1)->SilverAvatarRank) && !IsOpen(rows.at(1)->GoldAvatarRank));
    EXPECT_FALSE(IsOpen(rows.at(3)->BronzeBorder) || IsOpen(rows.at(3)->Highlighter));
    EXPECT_EQ(Widgets().LeaderboardPrizes[0]->GetText(), fmt::format("{}1,500", UiManager::DirovCrystalSprite));
    player.Wait(1.1f);
    EXPECT_THAT(player.Reads("TimeLeft/Time"), testing::StartsWith("30:00:2"));
    player.ScrollTo("Ranking", "Highlighter");

    player.Tap("LeaderboardPanel/Info");
    EXPECT_TRUE(player.Sees("How it works"));
    player.Tap("LeaderboardPanel/Close");
    // Keeps a handle on the running countdown, since reopening the panel has to stop it rather
    // than leave two ticking.
    const Tween first = UiManager::Instance()->LeaderboardCountdown;
    OpenLeaderboard();
    EXPECT_FALSE(player.Sees("How it works"));
    EXPECT_FALSE(first.IsPlaying());
}

TEST_P(Profile, TheLastResultShowsForAWeek) {
    EnterTown();
    // Three days old is still shown, eight days old gives dashes for both, and a prize of 0 keeps
    // the position but dashes the reward.
    const std::vector<std::tuple<int, int64_t, std::string, std::string>> cases{
        {3, 500, "1st", fmt::format("{}500", UiManager::DiamondSprite)}, {8, 500, "-", "-"}, {3, 0, "1st", "-"}};
    for (const auto& [daysAgo, prize, position, reward] : cases) {
        const KeshServer::LeaderboardResult result{.Prize = prize,
                                                   .PrizeType = KeshServer::LeaderboardPrizeType::Diamonds,
                                                   .Created = kStartUtc - int64_t{daysAgo} * 24 * 3600};
        // The result is captured by value because the interceptor outlives this pass of the loop.
        EditLeaderboard(
            [result](auto& update) { update.LastResults = std::make_shared<KeshServer::LeaderboardResult>(result); });
        OpenLeaderboard();
        EXPECT_EQ(Widgets().LeaderboardLastPosition->GetText(), position);
        EXPECT_EQ(Widgets().LeaderboardLastReward->GetText(), reward);
        player.Tap("LeaderboardPanel/Close");
    }

    // An answer with nothing in it must not wipe the last result, so the 1st from the final case
    // stays.
    EditLeaderboard([](auto& update) { update = {}; });
    OpenLeaderboard();
    EXPECT_EQ(Widgets().LeaderboardLastPosition->GetText(), "1st");
}

TEST_P(Profile, EveryPanelFitsTheScreen) {
    const auto look = [&](std::string_view name) {
        // The last size listed stays in force after look returns, so the taps that follow are
        // played at it.
        const std::vector<glm::ivec2> sizes = IsUpright()
                                                  ? std::vector<glm::ivec2>{{720, 1280}}
                                                  : std::vector<glm::ivec2>{{2400, 1080}, {1024, 768}, {1280, 720}};
        for (const glm::ivec2 size : sizes) {
            player.Resize(size.x, size.y);
            EXPECT_THAT(test::AuditLayout(), testing::IsEmpty()) << name << " at " << size.x;
            player.Screenshot(fmt::format("{}_{}x{}", name, size.x, size.y));
        }
    };
    EnterTown();
    player.Tap("Player/Profile");
    look("profile");
    player.Tap("EditName");
    look("name");
    player.Tap("ChangeName/Cancel");
    OpenAvatars();
    look("avatars");
    player.Tap(AvatarCell(5).BackgroundButton->Object());
    look("avatar_purchase");
    player.Tap("AvatarConfirmation/Cancel");
    player.Tap("AvatarSelection/Close");
    player.Tap("ProfilePanel/Close");
    OpenLeaderboard();
    // Lets the countdown tick at least once, so the audit sees its real text.
    player.Wait(1.1f);
    look("leaderboard");
    player.ScrollTo("Ranking", "Highlighter");
    // The orientation in the name keeps one run's picture from overwriting the other's.
    player.Screenshot("leaderboard_own_" + Orientation());
    player.Tap("LeaderboardPanel/Info");
    look("leaderboard_info");
    player.Tap("LeaderboardPanel/Close");
    player.Tap("Buttons/Shop");
    look("store");
}

/// The chooser opens over the profile, and its close button stands clear of the profile's.
TEST_P(Profile, TheAvatarChooserStandsItsCloseButtonApartFromTheProfiles) {
    EnterTown();
    player.Tap("Player/Profile");
    OpenAvatars();
    // Comparing the number of sizes checked makes the test fail if some were skipped.
    EXPECT_EQ(player.ExpectClosesApartAtEachSize("AvatarSelection/Close", "ProfilePanel/Close", "avatar_closes"),
              test::SizesHeld(IsUpright()));
}

// Tests written with TEST_P run only once they are instantiated.
TAVO_PLAY_EITHER_WAY_UP(Profile);

}  // namespace
}  // namespace tavo
