#include "town_ui/quests/quest_list_adapter.h"

#include "base/constants.h"
#include "base/scene_helpers.h"
#include "core/grid/affordability.h"
#include "core/hub/static_manager.h"
#include "engine/core/numbers.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "services/services.h"
#include "town_ui/recipe_tree/tree_diagram_item.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/countdown.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {
namespace {

using KeshServer::OrderQuest;

std::string RewardsOf(const OrderQuest& quest) {
    std::string text;
    if (quest.ExperienceReward > 0) {
        const auto& user = KeshServer::OrEmpty(StaticManager::Instance()->LoggedUser);
        const bool paidInCoins = OrEmpty(user.LevelDets).ExperienceNeeded == -1;
        text += KeshServer::Utilities::ToMoneyFormat(quest.ExperienceReward);
        text += paidInCoins ? fmt::format("xp→{}\n", InlineSprites::GoldSprite) : " xp\n";
    }
    if (quest.CoinReward > 0) text += CoinsText(quest.CoinReward) + "\n";
    if (quest.TokensReward > 0) text += DiamondsText(quest.TokensReward);
    return text;
}

}  // namespace

void QuestItemViewsHolder::CollectViews() {
    const SceneObject& root = Object();
    BadgeGreen = root.Find("BadgeGreen");
    BadgeOrange = root.Find("BadgeOrange");
    BadgeRed = root.Find("BadgeRed");
    ItemHolder = root.Find("ItemHolder");
    RewardsText = root.Find<ui::Text>("RewardsText");
    CountDownText = root.Find<ui::Text>("CountDown/CountDownText");
    BackgroundImage = root.Find("BackgroundImage");
    DeliverButton = root.Find<ui::Button>("ButtonDeliver");
    CountDown = root.Find("CountDown");
}

void QuestItemViewsHolder::Deliver(int questId) const {
    Analytics().LogEvent(Constants::AnalyticsEvents::CompleteOrderQuest);
    NetworkManager::Instance()->Send(KeshServer::CompleteQuestRequest(questId));
    UiManager::PlaySound(UiManager::SFXSound::ButtonClick);
    DeliverButton->SetInteractable(false);
}

void QuestListAdapter::SetItems(KeshServer::List<OrderQuest> items) {
    const Ref<TownHints>& hints = UiManager::Instance()->Hints;
    const bool guided = hints && hints->IsWalkthroughPlaying();
    if (std::exchange(filled_, true) && guided) return;
    Log::Info("UPDATED QUESTS");
    ListAdapter::SetItems(std::move(items));
    if (guided) StartRoutine(hints->ShowQuestItemTut());
}

void QuestListAdapter::UpdateViewsHolder(QuestItemViewsHolder& row) {
    const OrderQuest& quest = *Data[row.ItemIndex];
    row.BadgeGreen->SetActive(quest.Type == OrderQuest::QuestType::Personal);
    row.BadgeOrange->SetActive(quest.Type == OrderQuest::QuestType::Daily);
    row.BadgeRed->SetActive(quest.Type == OrderQuest::QuestType::Weekly);
    ShowRequiredItems(quest, *row.ItemHolder);
    row.RewardsText->SetText(RewardsOf(quest));

    const bool expires = quest.AvailableUntil != kNoExpiry;
    row.CountDown->SetActive(expires);
    if (expires) row.CountDownTween = ShowCountdown(*row.CountDownText, quest.AvailableUntil);

    row.DeliverButton->SetInteractable(KeshServer::Utilities::CanCompleteQuest(quest));
    row.DeliverButton->OnClick.Clear();
    row.DeliverButton->OnClick.Add(row, &QuestItemViewsHolder::Deliver, quest.QuestId);
}

void QuestListAdapter::ShowRequiredItems(const OrderQuest& quest, SceneObject& holder) const {
    // The old cells last until the end of the frame, and must not be laid out beside the new ones.
    for (SceneObject* cell : holder.Children()) cell->SetActive(false);
    KeshServer::EngineExtensions::DestroyChilldren(holder);

    const KeshServer::MapInventory& inventory = *StaticManager::Instance()->Inventory;
    for (const auto& [id, amount] : quest.RequiredItems) {
        const int missing = std::max(ToInt32(SaturatingSubtract<int64_t>(amount, inventory.GetItemAmount(id))), 0);
        const auto select = WeakBind(UiManager::Instance(), &UiManager::OnQuestItemSelect, id, missing);
        auto& cell = *CraftableIconPrefab.Instantiate(&holder).Get<Lorvane::TreeDiagramItem>();
        cell.StandAlone(id, amount, select).TavoInit();
    }
}

}  // namespace tavo
