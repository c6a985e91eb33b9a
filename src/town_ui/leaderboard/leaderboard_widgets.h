#pragma once

#include "engine/time/tween.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class LeadeboardListAdapter;

struct LeaderboardWidgets {
    Ref<ui::Rectangle> LeaderboardPanel;
    Ref<LeadeboardListAdapter> LeaderboardListView;
    Ref<ui::Button> LeaderboardInfoButton;
    Ref<ui::Rectangle> LeaderboardInfoPanel;
    Ref<ui::Text> LeaderboardRemainingTime;
    Ref<ui::Text> LeaderboardLastPosition;
    Ref<ui::Text> LeaderboardLastReward;
    std::vector<Ref<ui::Text>> LeaderboardPrizes;  ///< For the first three places.
};

struct LeaderboardState {
    SpritePtr QuestionMark;  ///< The info button's icon while its panel is closed, and while it is open.
    SpritePtr CloseMark;
    Tween LeaderboardCountdown;
};

}  // namespace tavo
