#pragma once

#include "base/instanced_manager.h"
#include "core/hub/hub_links.h"
#include "core/scene_flow/tavo_scene_manager.h"
#include "core/settings/sound_manager.h"
#include "town/buildings/town_links.h"
#include "town/catalogues/town_catalogues.h"
#include "town_ui/building_info/building_info_state.h"
#include "town_ui/game_panel.h"
#include "town_ui/ingame_ui_layout_mapper.h"
#include "town_ui/inline_sprites.h"
#include "town_ui/placement/placement_state.h"
#include "town_ui/town_hints.h"

namespace tavo {

class Camera;

namespace KeshServer {
struct ErrorResponse;
}

/// The hub of the town's interface. Each group of operations is defined in the folder that its heading names, and so
/// is the base struct that holds its state.
class UiManager : public InstancedManager<UiManager>,
                  public TownInterface,
                  public TopBarSwitch,
                  public WorldInterface,
                  public InlineSprites,
                  public HudState,
                  public BuilderState,
                  public BuildingInfoState,
                  public PlacementState,
                  public WorkshopState,
                  public QuestState,
                  public MarketState,
                  public ProfileState,
                  public LeaderboardState {
public:
    using GamePanel = tavo::GamePanel;
    using SFXSound = SoundManager::SFXSound;

    CraftablesDataHolder CraftablesSO;
    CraftablesDataHolder ResourcesSO;
    Ref<IngameUiLayoutMapper> LayoutMapper;
    Ref<ui::Rectangle> Landscape;  ///< The root of that layout, like Portrait.
    Ref<ui::Rectangle> Portrait;
    Ref<Camera> TargetCamera;
    Ref<TownHints> Hints;
    std::shared_ptr<KeshServer::User> LoggedUser;
    bool IsLandscape = true;  ///< As the last frame saw it.

    /// Those of the current orientation.
    const IngameUiLayout& Widgets() const { return LayoutMapper->Current(); }
    static void PlaySound(SFXSound sound) { SoundManager::Instance()->PlaySFX(sound); }

    void Init();
    void OnFirstActive() override { Init(); }
    void OnFrame() override;
    void OnAfterFrame() override { MoveInfoPanel(); }
    void OnMessage(const KeshServer::MessagePtr& message) override;
    /// Takes the hub's state and shows it in the HUD and the open panels. Bars jump when `instant`.
    void UpdateUi(bool instant);

    /// Opens the panel, or closes it if it is open. `target` is a GamePanel.
    void ShowHideWindow(int target);
    void ShowHideWindow(GamePanel target);
    void CloseAll(GamePanel except);
    /// Brings the top buttons in line with the open panels.
    void SetSelectedTab() const;
    void HideMainPanels() const;

    // hud/
    int64_t TownPopulation() const override { return Population; }
    void HandleError(const KeshServer::ErrorResponse& error);
    void CheckRateUs() const;
    void OnLevelUp() const { CheckRateUs(); }
    void OnSocialButton();
    void CheckOpenPanels() const;
    static void JoinDiscord();
    void OnMarketLock();
    void GoToArena();
    void LeaveArena();
    void ShowArenaTopBar(bool arena) override;
    void CheckNotificationButtons() const;
    void OnResourceNotify();
    void OnCraftingQueueNotify();

    // builder/
    /// `filter` is a BuildingFilter. Only this fills the builder's list: when the panel opens or closes, when a filter
    /// is chosen and after the server confirmed a placement or a move. Between those an open list keeps what it was
    /// given, and a tap on a cell asks afresh whether it may be built.
    void FilterBuildings(int filter);
    void OnBuildingPlaced() override { FilterBuildings(BuildingsActiveFilter); }

    // building_info/
    void PlacedBuildingInfo(bool show, SceneObject& parentTo, BuildingState state,
                            const SpawnedBuildingData& buildingData, BuildingsBehaviour& buildingsBehaviour) override;
    void PopulateBuildingsInfoPanel(const BuildingDisplay& display);
    /// Keeps the bubble beside its building and within the map.
    void MoveInfoPanel() const;
    StepRoutine RebuildLayout();

    // placement/
    SceneObject* GetBuildingPlacementUI(BuildingsBehaviour& target) override;
    void ReleaseBuildingPlacementUI() override;
    void OnDirovReady(BuildingsBehaviour& behaviour) override;
    /// Null stands for the buildings that are gone.
    void DirovIndicatorRemoved(const BuildingsBehaviour* attachedBuilding);
    /// Land that is loading shows no marker.
    void SetLoadingtile(Vector2Int) override {}

    // workshop/
    void ShowHideWorkshop();
    /// Empty for an id that is not among the craftables.
    std::string GetCraftableName(int itemId) const;
    /// Shows the item's offers while the market is open, else its recipe while the workshop is.
    void OnCraftableSelect(int craftableId, bool scroll, int aHQuantity);
    /// The chosen item leads to its order confirmation, a component to its own recipe.
    void OnTreeDiagramItemClick(int itemId, const Lorvane::Data& data);
    void OnShortBlueprints(int input);
    /// Offers to search for the item or to craft it. `amount` is what the player lacks.
    void OnQuestItemSelect(int craftableId, int amount);
    void OnCraftItem();
    void PopulatePlaceOrder(int itemId);
    void OnAmountValueChange(int selection);
    void PlaceOrder();
    void PlaceOrderMax();
    void OnOrderSelect(int orderId);
    void PopulateOrderCancelation(const std::shared_ptr<KeshServer::CraftingOrder>& order);
    void ConfirmOrderCancelation();

    // market/
    static bool IsMarketUnlocked();
    void ShowHideAuctionHouse();
    void SelectAHTab(int tab);
    /// Opens the market on the item of the search-or-craft pop-up.
    void OnSearchItem();
    /// Asks for the item's order book, and enters `amount` as the amount to buy once that shows.
    void SearchMarketFor(int craftableId, bool scroll, int amount);
    StepRoutine SetDelayedAHAmmount(int ammount);
    void OnAHBuyValueChanged(const std::string& input);
    void ConfirmBuy();
    void OnAHSellAmountValueChange(const std::string& input);
    void OnAHSellUnitPriceChange(const std::string& input);
    void AHValidateSellInput();
    void CreateAuction();
    void RemoveUserAuction(const std::string& auctionId);

    // quests/
    void OnQuestPlacementSelected(const SpawnedQuestPlacementData& questData) override;
    void OnQuestPlacementDeselected() override;

    // profile/
    void PopulateProfilePanel();
    /// Asks before buying; an avatar that is free or owned is chosen at once.
    void OnAvatarClick(int avatarId);
    void OnAvatarConfirmBuy() const;
    void OnNameValidate(const std::string& input) const;
    void OnSaveName() const;

    // leaderboard/
    void PopulateLeaderboardPanel();

    // store/
    void ShowHideStorePanel();

private:
    void FollowOrientation();
    /// The layouts share what is chosen, so a panel left open in this one must show what its buttons now act on.
    void CatchUpAfterTurn();
    /// Returns whether the panel is open afterwards.
    bool TogglePanel(GamePanel panel);
    void OnPanelOpened(GamePanel panel);

    // hud/
    void RefreshPlayer(bool instant);
    void RefreshResources(bool instant) const;
    void RefreshPopulation();
    void RefreshHourglass();
    void RefreshBadges() const;
    TownHints::TargetSearch SearchFor(Ref<ui::Button> IngameUiLayout::* button);

    // builder/
    /// Takes the hub's catalogue, by the level that each entry requires; the list shows it at the next filtering.
    void CopyAvailableBuildings();
    void FillBuilderList() const;

    // workshop/
    void RefreshWorkshop();
    void ShowQueueTotals() const;
    void CatchUpWorkshopPopUps() const;
    void ShowHideSearchOrCraft();
    void FillSearchOrCraft() const;
    void FillOrderCancelation() const;
    void FillWorkshopLists() const;
    void ShowRecipe(bool scroll);
    void SendOrder(int64_t amount);
    std::shared_ptr<KeshServer::CraftableItem> FindCraftable(int itemId) const;

    // market/
    void RefreshMarket();
    void CatchUpMarket();
    void ClearSearch();
    /// The market is open on an item; a book that arrives otherwise is not shown.
    bool IsSearching() const;
    /// Returns whether anything is on offer.
    bool ShowOrderBook(const KeshServer::AuctionsData& market) const;
    void ShowUserAuctions(const KeshServer::MessagePtr& reply) const;
    /// Asks for the player's offers and shows them with the sales kept here.
    void FetchUserAuctions();
    void OnOrderBook(int wantedAmount, const KeshServer::MessagePtr& reply);
    void OnUserAuctions(const KeshServer::MessagePtr& reply) const;
    void OnTraded(std::string_view eventName, const KeshServer::MessagePtr& reply);

    // quests/
    void RefreshQuests();

    // profile/
    void RefreshProfile();
    void PopulateAvatarSelection() const;
    /// Shows AvatarToBuy, or closes the pop-up when that is no longer for sale.
    void FillAvatarConfirmation() const;

    // leaderboard/
    void OnLeaderboardInfo() const;
    void ShowLeaderboardInfo(bool shown) const;
    void OnLeaderboard(const KeshServer::MessagePtr& reply);
};

}  // namespace tavo
