/*
 * Shows the trade of a selected visitor and pays for it. Init fills the bubble with the reward and
 * the price in crystals, remembers the quest's guid and binds the pay button. Each frame the panel
 * is moved to the visitor's screen point. Pay sends the request, and OnPaid either gives the
 * button back or deselects. Clear must run between two calls of Init, which only adds lines and
 * cells.
 */
#include "town_ui/quests/quest_placement_info_ui.h"

#include "base/constants.h"
#include "core/hub/static_manager.h"
#include "engine/input/selectable.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "services/services.h"
#include "town_ui/recipe_tree/tree_diagram_item.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {

void QuestPlacementInfoUi::Init(const SpawnedQuestPlacementData& questData) {
    if (!TargetCamera) TargetCamera = Camera::Main();
    ParentScroll->SetVerticalNormalizedPosition(1);
    TargetToFollow = questData.SpawnedObject;
    // Moved at once, so that the bubble need not wait at its former place for OnAfterFrame.
    MoveInfoPanel();

    const KeshServer::MapQuest& quest = OrEmpty(questData.Quest);
    // Without a quest, or with one of an unknown type, no price is shown and the button stays off,
    // even if the crystals would suffice.
    const bool known = questData.Quest && ShowReward(quest);
    const bool enough = StaticManager::Instance()->Inventory->DirovCrystals >= quest.Tokens;
    if (known) {
        const std::string cost = KeshServer::Utilities::ToMoneyFormat(quest.Tokens);
        AddLine(*Requrements, RedIf(!enough, cost) + InlineSprites::DirovCrystalSprite);
    }
    questGuid_ = quest.QuestGuid;
    PayTribute->SetInteractable(known && enough);
    FreshClick(*PayTribute).Add(this, &QuestPlacementInfoUi::Pay);
}

bool QuestPlacementInfoUi::ShowReward(const KeshServer::MapQuest& quest) {
    using enum KeshServer::MapQuest::QuestType;
    // Only there because FillItems needs a flag to write to; a reward is not compared with the
    // inventory.
    bool owned = false;
    switch (quest.Type) {
        case DirovToDiamonds: AddLine(*Rewards, DiamondsText(quest.TokensTwo)); return true;
        case DirovToItems: FillItems(quest.Items, *Rewards->Find("ItemHolder"), owned, true); return true;
        case DirovToGold: AddLine(*Rewards, CoinsText(quest.Coins)); return true;
    }
    return false;
}

void QuestPlacementInfoUi::AddLine(SceneObject& section, const std::string& text) {
    SceneObject& line = InfoItemPrefab.Instantiate(&section);
    line.Find<ui::Text>("InfoRight")->SetText(text);
    ToDestroy.emplace_back(line);
}

// An empty dictionary leaves `playerHasThem` as the caller set it.
void QuestPlacementInfoUi::FillItems(const KeshServer::Dictionary<int, int>& requiredItems, SceneObject& parent,
                                     bool& playerHasThem, bool dontCompare) {
    for (const auto& [id, amount] : requiredItems) {
        auto& cell = *CraftableIconPrefab.Instantiate(&parent).Get<Lorvane::TreeDiagramItem>();
        cell.StandAlone(id, amount, WeakBind(UiManager::Instance(), &UiManager::OnQuestItemSelect, id, 0));
        if (dontCompare) {
            cell.MapQuestRewardInit();
        } else {
            cell.TavoInit();
        }
        ToDestroy.emplace_back(cell.Object());
        playerHasThem = StaticManager::Instance()->Inventory->GetItemAmount(id) >= amount;
    }
}

void QuestPlacementInfoUi::MoveInfoPanel() const {
    if (!TargetCamera || !TargetToFollow) return;
    const Vector2 point(TargetCamera->WorldToScreenPoint(TargetToFollow->Position() + Correction));
    InfoPanel->Object().SetPosition({point, 0});
}

void QuestPlacementInfoUi::Clear() {
    // The list is emptied before its objects are discarded, so a second Clear finds nothing to do.
    // References whose object has already gone are passed over.
    for (const Ref<SceneObject>& made : std::exchange(ToDestroy, {})) {
        if (made) Discard(*made);
    }
}

void QuestPlacementInfoUi::Pay() {
    // Turned off before sending, so that a second tap cannot pay twice; an error reply turns it on
    // again.
    PayTribute->SetInteractable(false);
    NetworkManager::Instance()->Send(KeshServer::CompleteMapQuestRequest(questGuid_),
                                     WeakBind(this, &QuestPlacementInfoUi::OnPaid, questGuid_));
}

void QuestPlacementInfoUi::OnPaid(const std::string& questGuid, const KeshServer::MessagePtr& reply) const {
    if (reply->IsError()) {
        // The bubble may show another visitor by now. If A's payment fails while B is shown, B's
        // button keeps the state that Init gave it, which may be off for want of crystals.
        if (questGuid == questGuid_) PayTribute->SetInteractable(true);
        return;
    }
    if (auto* selectable = Object().Get<Selectable>()) selectable->Deselect();
    Analytics().LogEvent(Constants::AnalyticsEvents::CompleteMapQuest);
}

}  // namespace tavo
