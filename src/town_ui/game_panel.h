#pragma once

namespace tavo {

/// The town's panels. The main ones close all others when they open; the pop-ups open over whatever is there.
enum class GamePanel {
    None = -1,
    Workshop = 0,
    OrderConfrimation = 1,  ///< A pop-up.
    Builder = 2,
    OrderCancelation = 3,  ///< A pop-up.
    QuestPanel = 4,
    AuctionHousePanel = 5,
    SearchOrCraftPanel = 6,  ///< A pop-up.
    BuildInfoPanel = 7,      ///< A pop-up.
    ProfilePanel = 8,
    AvatarSelectionPanel = 9,  ///< A pop-up.
    BuyAvatarPanel = 10,       ///< A pop-up.
    ChangeNamePanel = 11,      ///< A pop-up.
    StorePanel = 12,
    SettingsPanel = 13,
    Leaderboard = 14,
};

}  // namespace tavo
