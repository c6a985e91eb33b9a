/*
 * Shows the open delivery orders as rows, each with a badge, the items asked for, the rewards, a
 * countdown and a delivery button. SetItems takes the list and UpdateViewsHolder fills a row from
 * it, binding its button to Deliver, which sends the completion request. While the walkthrough
 * plays, later lists are turned away.
 */
#include "town_ui/quests/quest_list_adapter.h"

#include "base/constants.h"
#include "base/scene_helpers.h"
#include "core/grid/affordability.h"
#include "core/hub/static_manager.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "services/services.h"
#include "town_ui/recipe_tree/required_items.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/countdown.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {
namespace {

using KeshServer::OrderQuest;

// A reward of zero adds nothing. Experience and coins end their own lines, and tokens come last
// without a line break. At the top level the experience is marked with an arrow to the coin
// sprite.
std::string RewardsOf(const OrderQuest& quest) {
    std::string text;
    if (quest.ExperienceReward > 0) {
        const bool paidInCoins = StaticManager::Instance()->IsAtTopLevel();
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
    ItemHolder = KeshServer::Utilities::GetChildByName(root, "ItemHolder");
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
    // Keeps a second tap from sending the request again. The button gets its state anew when the
    // row is next filled.
    DeliverButton->SetInteractable(false);
}

void QuestListAdapter::SetItems(KeshServer::List<OrderQuest> items) {
    const Ref<TownHints>& hints = UiManager::Instance()->Hints;
    const bool guided = hints && hints->IsWalkthroughPlaying();
    // The exchange has to come first: behind a false `guided` it would be skipped, and an unguided
    // first list would go unrecorded. With a walkthrough playing, the first call finds false and
    // goes on, and the second finds true and returns.
    if (std::exchange(filled_, true) && guided) return;
    Log::Info("UPDATED QUESTS");
    ListAdapter::SetItems(std::move(items));
    if (guided) StartRoutine(hints->ShowQuestItemTut());
}

void QuestListAdapter::UpdateViewsHolder(QuestItemViewsHolder& row) {
    const OrderQuest& quest = *Data[row.ItemIndex];
    // All three are set each time, since the row may have shown another order before. A type other
    // than these shows no badge.
    row.BadgeGreen->SetActive(quest.Type == OrderQuest::QuestType::Personal);
    row.BadgeOrange->SetActive(quest.Type == OrderQuest::QuestType::Daily);
    row.BadgeRed->SetActive(quest.Type == OrderQuest::QuestType::Weekly);
    ShowRequiredItems(*row.ItemHolder, CraftableIconPrefab, quest.RequiredItems);
    row.RewardsText->SetText(RewardsOf(quest));

    const bool expires = quest.AvailableUntil != kNoExpiry;
    row.CountDown->SetActive(expires);
    // The tween is kept so that OnRecycled can stop it, or an old countdown could go on writing
    // into a row that now shows another order.
    if (expires) row.CountDownTween = ShowCountdown(*row.CountDownText, quest.AvailableUntil);

    row.DeliverButton->SetInteractable(KeshServer::Utilities::CanCompleteQuest(quest));
    FreshClick(*row.DeliverButton).Add(row, &QuestItemViewsHolder::Deliver, quest.QuestId);
}

}  // namespace tavo
