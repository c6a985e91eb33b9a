/*
 * Fills the rows of the leaderboard from its entries. The place is taken from the row's index, not
 * from the entry, so the entries have to arrive sorted with the best first. The same index picks
 * the background colour and the medal.
 */
#include "town_ui/leaderboard/leadeboard_list_adapter.h"

#include "core/hub/static_manager.h"
#include "town_ui/widgets/avatar_picture.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {
namespace {

/// The server names a new player "Guest-" and four more characters.
std::string RankedName(const std::string& displayName) {
    // Six characters of "Guest-" and four more: Guest-1a2b is shown as Guest, while a longer or
    // shorter name is shown in full.
    constexpr size_t kGuestNameLength = 10;
    const bool guest = displayName.size() == kGuestNameLength && displayName.find("Guest-") != std::string::npos;
    return guest ? "Guest" : ui::Literal(displayName);
}

void ShowMedal(const LeaderboardEntryViewsHolder& row) {
    const std::array medals{row.GoldAvatarRank, row.SilverAvatarRank, row.BronzeAvatarRank};
    const std::array borders{row.GoldBorder, row.SilverBorder, row.BronzeBorder};
    for (int place = 0; place < std::ssize(medals); ++place) {
        // Hides the other medals as well as showing the right one, since a row may have held
        // another place before: index 1 leaves only silver, and index 3 or above leaves none.
        SetShown(medals[place], place == row.ItemIndex);
        SetShown(borders[place], place == row.ItemIndex);
    }
}

}  // namespace

void LeaderboardEntryViewsHolder::CollectViews() {
    const SceneObject& root = Object();
    RankText = root.Find<ui::Text>("Rank");
    PlayerAvatar = root.Find<ui::Image>("UserImageHolder/Mask/AvatarImage");
    PlayerName = root.Find<ui::Text>("Name");
    PlayerWorth = root.Find<ui::Text>("Worth");
    Highlighter = root.Find<ui::Rectangle>("Highlighter");
    BackgroundImage = root.Find<ui::Image>("BackgroundImage");
    const SceneObject& decor = *root.Find("AvatarRankDecor");
    GoldAvatarRank = decor.Find<ui::Rectangle>("Gold");
    SilverAvatarRank = decor.Find<ui::Rectangle>("Silver");
    BronzeAvatarRank = decor.Find<ui::Rectangle>("Bronze");
    GoldBorder = decor.Find<ui::Rectangle>("GoldBorder");
    SilverBorder = decor.Find<ui::Rectangle>("SilverBorder");
    BronzeBorder = decor.Find<ui::Rectangle>("BronzeBorder");
}

void LeadeboardListAdapter::UpdateViewsHolder(LeaderboardEntryViewsHolder& row) {
    using KeshServer::OrEmpty;
    const KeshServer::LeaderboardViewEntry& entry = *Data[row.ItemIndex];
    const KeshServer::PublicDetails& details = OrEmpty(entry.PublicDets);
    const auto& own = OrEmpty(StaticManager::Instance()->LoggedUser).PublicDets;

    row.BackgroundImage->SetColor(row.ItemIndex % 2 == 0 ? EvenColor : OddColor);
    SetText(row.RankText, std::to_string(row.ItemIndex + 1));
    SetText(row.PlayerName, RankedName(details.DisplayName));
    SetText(row.PlayerWorth, CoinsText(entry.UserMapValue));
    // `own` can be null, as when no user is logged in; no row is highlighted then.
    SetShown(row.Highlighter, own && details.PublicId == own->PublicId);
    // The callback copies the Ref, because `row` is a reference that may not outlive this call.
    ShowAvatarIn(*row.PlayerAvatar, details.SelectedAvatar, [avatar = row.PlayerAvatar] { SetShown(avatar, true); });
    ShowMedal(row);
}

}  // namespace tavo
