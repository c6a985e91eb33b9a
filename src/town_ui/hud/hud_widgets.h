#pragma once

#include <array>

#include "engine/time/tween.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

/// What is on the screen all the time.
struct HudWidgets {
    Ref<ui::Rectangle> Counters;  ///< Holds the next four.
    Ref<ui::Text> MoneyText;
    Ref<ui::Text> GemText;
    Ref<ui::Text> DirovCrystalsText;
    Ref<ui::Text> PopulationText;

    Ref<ui::Image> Hourglass;
    Ref<ui::Image> ResAImage;
    Ref<ui::Image> ResBImage;
    Ref<ui::Image> ResCImage;
    std::array<Ref<ui::Text>, 3> ResAmounts;  ///< On the three bars.

    Ref<ui::Image> TopProfileImage;  ///< Its grandparent is the profile button.
    Ref<ui::Image> XPFillBar;        ///< Its grandparent is the whole experience bar.
    Ref<ui::Text> XPProgressText;
    Ref<ui::Text> CurrentLevel;
    Ref<ui::Text> NextLevel;

    Ref<ui::FadeGroup> ErrorHolder;
    Ref<ui::Text> ErrorText;

    Ref<ui::Rectangle> ArenaTopHolder;   ///< Takes the place of the next while the arena is open.
    Ref<ui::Rectangle> TopButtonHolder;  ///< The parent of the buttons below.
    Ref<ui::Button> TopArena;
    Ref<ui::Button> TopSocial;
    Ref<ui::Rectangle> TopSocialDrawer;
    Ref<ui::Button> TopSocialLeaderboard;
    Ref<ui::Button> TopBuild;
    Ref<ui::Button> TopShop;
    Ref<ui::Button> TopMarket;
    Ref<ui::Button> TopCrafting;
    Ref<ui::Button> TopQuests;
    Ref<ui::Button> TopSettings;
    Ref<ui::Button> MarketLock;  ///< Covers the market's button until the player may trade.
    Ref<ui::Rectangle> QuestNotification;
    Ref<ui::Text> QuestNotificationText;
    Ref<ui::Rectangle> MarketNotification;
    Ref<ui::Text> MarketNotificationText;
};

struct HudState {
    int64_t Population = 0;
    int CurrentLevel = -1;              ///< -1 until a player has been seen.
    int64_t LastResTimestamp = 0;       ///< The inventory's last resource tick.
    int64_t LastResTimestampSaved = 0;  ///< The tick that the hourglass was last turned for.
    float DrawerOpenTime = 0;           ///< Game time.
    float DrawerOpenLimit = 5;          ///< Seconds.
    Tween ErrorTween;
    Tween HourglassTween;
};

}  // namespace tavo
