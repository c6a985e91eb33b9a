/*
 * Holds the row views and the list adapter of the leaderboard, with the two row colours as members
 * of the adapter.
 */
#pragma once

#include "engine/ui/controls/list_adapter.h"
#include "protocol/records/leaderboard.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

// A row can be bound to one entry after another, so binding must set the highlighter, borders and
// avatar ranks both ways; a medal left shown would pass to the next entry.
struct LeaderboardEntryViewsHolder : ui::ViewsHolder {
    Ref<ui::Text> RankText;
    Ref<ui::Image> PlayerAvatar;
    Ref<ui::Text> PlayerName;
    Ref<ui::Text> PlayerWorth;
    Ref<ui::Rectangle> Highlighter;  ///< Marks the player's own row.
    Ref<ui::Image> BackgroundImage;
    Ref<ui::Rectangle> GoldAvatarRank;
    Ref<ui::Rectangle> SilverAvatarRank;
    Ref<ui::Rectangle> BronzeAvatarRank;
    Ref<ui::Rectangle> GoldBorder;
    Ref<ui::Rectangle> SilverBorder;
    Ref<ui::Rectangle> BronzeBorder;

    void CollectViews() override;
};

/// The towns of a leaderboard, the most valuable first.
class LeadeboardListAdapter
    : public ui::ListAdapter<std::shared_ptr<KeshServer::LeaderboardViewEntry>, LeaderboardEntryViewsHolder> {
public:
    Color EvenColor{0.2470588f, 0.1843137f, 0.1215686f};
    Color OddColor{0.171875f, 0.12890625f, 0.0859375f};

protected:
    void UpdateViewsHolder(LeaderboardEntryViewsHolder& row) override;
};

}  // namespace tavo
