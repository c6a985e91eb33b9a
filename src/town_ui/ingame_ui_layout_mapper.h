#pragma once

#include <array>

#include "base/orientation.h"
#include "town_ui/builder/builder_widgets.h"
#include "town_ui/hud/hud_widgets.h"
#include "town_ui/leaderboard/leaderboard_widgets.h"
#include "town_ui/market/market_widgets.h"
#include "town_ui/profile/profile_widgets.h"
#include "town_ui/quests/quest_widgets.h"
#include "town_ui/settings/settings_widgets.h"
#include "town_ui/store/store_widgets.h"
#include "town_ui/workshop/workshop_widgets.h"

namespace tavo {

/// The widgets of one orientation.
struct IngameUiLayout : HudWidgets,
                        BuilderWidgets,
                        WorkshopWidgets,
                        QuestWidgets,
                        MarketWidgets,
                        ProfileWidgets,
                        LeaderboardWidgets,
                        StoreWidgets,
                        SettingsWidgets {};

/// Every widget of the town's interface, twice. Do not keep one across frames: the screen may turn.
class IngameUiLayoutMapper : public Component {
public:
    IngameUiLayout L;  ///< Landscape.
    IngameUiLayout P;  ///< Portrait.
    Ref<ui::Rectangle> LoadingTilesHolder;

    const IngameUiLayout& Current() const { return KeshServer::Utilities::IsLandscape() ? L : P; }
    /// For a change that has to hold whichever way the screen turns next.
    std::array<const IngameUiLayout*, 2> Both() const { return {&L, &P}; }
};

}  // namespace tavo
