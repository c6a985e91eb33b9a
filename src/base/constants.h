#pragma once

#include <string>
#include <string_view>

// The client's fixed strings.
namespace tavo::Constants {

namespace Server {
/// The game server's host name, from the settings file.
std::string DNSName();
}  // namespace Server

namespace Endpoint {
/// The news feed's address on the web host of the settings file.
std::string NewsEndpoint();
}  // namespace Endpoint

namespace AnalyticsEvents {
inline constexpr std::string_view SearchAuction = "SearchAuction";
inline constexpr std::string_view BuyAuction = "BuyAuction";
inline constexpr std::string_view CreateAuction = "CreateAuction";
inline constexpr std::string_view RemoveAuction = "RemoveAuction";
inline constexpr std::string_view CompleteOrderQuest = "CompleteOrderQuest";
inline constexpr std::string_view CompleteMapQuest = "CompleteMapQuest";
inline constexpr std::string_view BoughtLand = "BoughtLand";
inline constexpr std::string_view PlacedBuilding = "PlacedBuilding";
inline constexpr std::string_view RelocatedBuilding = "RelocatedBuilding";
inline constexpr std::string_view RemovedBuilding = "RemovedBuilding";
inline constexpr std::string_view UpgradedBuilding = "UpgradedBuilding";
inline constexpr std::string_view OpenedShop = "OpenedShop";
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view Diamonds = "Diamonds";
inline constexpr std::string_view Dirov = "Dirov";
inline constexpr std::string_view CraftableID = "CraftableID";
}  // namespace AnalyticsEvents

// The keys of the local settings store. Every value is an integer.
namespace Prefs {

namespace WorkShop {
inline constexpr std::string_view ShortBlueprints = "ShortBlueprints";
}  // namespace WorkShop

namespace Notifications {
inline constexpr std::string_view ResourcesNotificationAny = "ResourcesNotificationAny";
inline constexpr std::string_view ResourcesNotificationAll = "ResourcesNotificationAll";
inline constexpr std::string_view ResourcesNotificationTS = "ResourcesNotificationTS";
inline constexpr std::string_view CraftingNotificationAny = "CraftingNotificationAny";
inline constexpr std::string_view CraftingNotificationAll = "CraftingNotificationAll";
inline constexpr std::string_view CraftingNotificationTS = "CraftingNotificationTS";
}  // namespace Notifications

namespace IngameNotifications {
/// The trailing blank is part of the key in the stores that players already have.
inline constexpr std::string_view AuctionResultsNo = "AuctionResultsNo ";
}  // namespace IngameNotifications

namespace Settings {
inline constexpr std::string_view TreesMultiplier = "TreesMultiplier";
inline constexpr std::string_view PeopleMultiplier = "PeopleMultiplier";
inline constexpr std::string_view MusicOn = "MusicOn";
inline constexpr std::string_view SFXOn = "SFXOn";
inline constexpr std::string_view CloudsDistanceMultiplier = "CloudsDistanceMultiplier";
inline constexpr std::string_view CloudsShadows = "CloudsShadows";
}  // namespace Settings

namespace News {
inline constexpr std::string_view LastNewsId = "LastNewsId";
}  // namespace News

namespace Tutorial {
inline constexpr std::string_view QuestTutorialIndex = "QuestTutorialIndex";
inline constexpr std::string_view AvatarTutorial = "AvatarTutorial";
inline constexpr std::string_view CraftDrawerTutorial = "CraftDrawerTutorial";
inline constexpr std::string_view BuildingsPanelInfoTutorial = "BuildingsPanelInfoTutorial";
inline constexpr std::string_view AHUnlockedInfo = "AHUnlockedInfo";
inline constexpr std::string_view SearchTutorial = "SearchTutorial";
}  // namespace Tutorial

namespace Login {
inline constexpr std::string_view SignedInAsGuest = "SignedInAsGuest";
}  // namespace Login

namespace RateUs {
inline constexpr std::string_view ShowAtLevel = "ShowAtLevel";
}  // namespace RateUs

namespace Arena {
inline constexpr std::string_view TeammateOneSelection = "TeammateOneSelection";
inline constexpr std::string_view TeammateTwoSelection = "TeammateTwoSelection";
}  // namespace Arena

}  // namespace Prefs
}  // namespace tavo::Constants
