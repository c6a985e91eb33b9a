/*
 * Holds the references to the profile's widgets, and the state that its methods keep between
 * calls.
 */
#pragma once

#include "protocol/records/purchasables.h"
#include "town_ui/profile/town_statistics.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class UserAvatarGridAdapter;

/// The profile and its three pop-ups.
struct ProfileWidgets {
    Ref<ui::Rectangle> ProfilePanel;
    Ref<ui::Text> NameText;
    Ref<ui::Text> LevelText;
    Ref<ui::Text> StatsCounterText;
    Ref<ui::Image> AvatarImage;

    Ref<ui::Rectangle> AvatarSelection;
    Ref<UserAvatarGridAdapter> AvatarAdapter;

    Ref<ui::Rectangle> AvatarConfirmation;
    Ref<ui::Image> AvatarConfirmationImage;
    Ref<ui::Text> AvatarConfirmationText;

    Ref<ui::Rectangle> ChangeNamePanel;
    Ref<ui::TextInput> ChangeNameInput;
    Ref<ui::Button> ChangeNameConfirmButton;
};

struct ProfileState {
    KeshServer::List<KeshServer::UserAvatar> AvailableAvatars;  ///< Those that the player owns cost nothing.
    // Set by a click on an avatar that must be bought, and read by the confirmation and its buy
    // button. It is -1 until the first such click, and keeps its value after the pop-up closes.
    int AvatarToBuy = -1;
    std::string StatsCounterTemplate = DefaultStatsTemplate();
};

}  // namespace tavo
