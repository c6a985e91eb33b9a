#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "engine/core/type_name.h"
#include "protocol/messages/account_requests.h"
#include "protocol/messages/arena_data_update.h"
#include "protocol/messages/arena_requests.h"
#include "protocol/messages/data_update.h"
#include "protocol/messages/market_requests.h"
#include "protocol/messages/responses.h"
#include "protocol/messages/town_requests.h"

namespace tavo::KeshServer {

template <class... Types>
struct TypeList {};

// clang-format off
/// The classes that a "$type" may name. The others still travel as members of their declared type.
using KnownTypeList = TypeList<
    AuthRequest, AuthResponse, DataUpdate, ErrorResponse, DebugMessage, BuildRequest, AppVersionUpdateResponse,
    Mountain, Vegetation, Lake, Building, MessageWrapper, GatheringInfo, PopulationRestrictions, PopulationInfo,
    Resource::ResourceType, BuySegmentRequest, CraftingOrderReq, User, CraftingOrderCancelation,
    UpgradeBuildingRequest, LevelDetails, OrderQuests, CompleteQuestRequest, DemolishRequest, Auction, AuctionsData,
    GetAuctionsReqeust, CreateAuctionRequest, PurchaseItemRequest, GetUserAuctionsRequest, RemoveAuctionRequest,
    OrderQuest, MapQuests, MapQuest, QuestPlacement, Tree, CompleteMapQuestRequest, RepositionBuildingRequest,
    Purchasable, UserAvatar, PurchasableInventory, PublicDetails, BuyAndSetAvatarRequest, ChangeDisplayNameRequest,
    PaintInfo, PaintBuildingRequest, DirovInfo, GatherDirovRequest, AdsUpdate, AdStartRequest, AdCompletedRequest,
    PingRequest, PingResponse, LeaderboardUpdate, LeaderboardRequest, LeaderboardResult, Leaderboard,
    LeaderboardViewEntry, ArenaDataUpdate, UpdateCharacterRequest, ArenaArmorItem, ArenaWeaponItem,
    DeleteArenaItemRequest, DynamicResolutionSettings, DPILimits, InitiateBattleRequest, ArenaBattleData,
    BattleCompleteRequest, ArenaDataConfiguration, ArenaForgingData, ArenaForgingEquipmentSchematic, WeaponSchematic,
    ArmorSchematic, ArenaForgingUserProgression, ForgeItemRequest>;
// clang-format on

/// Messages that can be written, but whose "$type" is refused on reading.
using UnlistedMessageList = TypeList<SearchArenaMatchRequest, SelectSkillRequest, ClearSelectedSkillsRequest>;

namespace KnownTypesBinder {

struct KnownType {
    std::string_view Name;
    const std::type_info* Type;
};

std::span<const KnownType> KnownTypes();

/// The name of `T` without namespace or outer class.
template <class T>
constexpr std::string_view BindToName() {
    const std::string_view name = TypeName<T>();
    return name.substr(name.rfind(':') + 1);
}

/// The known type of exactly that name, or null.
const std::type_info* BindToType(std::string_view typeName);

}  // namespace KnownTypesBinder

}  // namespace tavo::KeshServer
