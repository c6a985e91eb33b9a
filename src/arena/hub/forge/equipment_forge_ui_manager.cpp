/*
 * Runs the forge panel from reset to reply. Enabling it resets the widgets and subscribes to
 * server data; the drop-down handlers then settle a schematic and an optional augment, which Forge
 * turns into a request. A successful reply resets the panel again and opens the result on top. The
 * reset has two halves: EnableInit acts at once, and ClearChoicesNextFrame empties the drop-downs
 * one frame later.
 */
#include "arena/hub/forge/equipment_forge_ui_manager.h"

#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/arena_requests.h"
#include "protocol/messages/data_update.h"
#include "town_ui/tutorial/tutorial_pop_up.h"

namespace tavo {
namespace {

// The first three constants are row numbers in the rules' ArenaForgingQualityChances: without an
// augment, with a rare one and with a mythic one.
constexpr size_t kPlainChances = 0;
constexpr size_t kRareChances = 1;
constexpr size_t kMythicChances = 2;
// Marks a rarity that cannot come out. It is shown as "-", which keeps it apart from a real chance
// of 0, shown as "0%".
constexpr int kImpossible = -1;
constexpr float kFullHintSeconds = 2;

}  // namespace

void EquipmentForgeUIManager::OnCreate() {
    CategoryDropdown->OnValueChanged.Add(this, &EquipmentForgeUIManager::OnCategoryChange);
    ItemDropdown->OnValueChanged.Add(this, &EquipmentForgeUIManager::OnItemChange);
    AugmentDropdown->OnValueChanged.Add(this, &EquipmentForgeUIManager::OnAugmentChange);
}

void EquipmentForgeUIManager::OnEnable() {
    EnableInit();
    // Paired with the removal in OnDisable, so a panel that is enabled again does not handle each
    // message twice.
    NetworkManager::Instance()->OnData.Add(this, &EquipmentForgeUIManager::OnDataReceived);
}

void EquipmentForgeUIManager::OnFrame() {
    if (Input::KeyWentDown(Key::Space)) ShowInventoryFullHint();
}

void EquipmentForgeUIManager::OnDisable() {
    // Existing may give null, in which case there is no subscription left to remove.
    if (auto* network = NetworkManager::Existing()) network->OnData.RemoveOwnedBy(this);
}

// Needs at least two options in AugmentDropdown, because the augment counts are written into the
// options at fixed positions.
void EquipmentForgeUIManager::EnableInit() {
    MainItemSelect->Object().SetActive(false);
    HideMaterials();

    const auto& inventory = ArenaState().Inventory;
    std::vector<ui::DropdownOption> augments = AugmentDropdown->Options();
    augments[kMythicAugmentOption].Text = inventory ? std::to_string(inventory->MythicAugments) : "0";
    augments[kRareAugmentOption].Text = inventory ? std::to_string(inventory->RareAugments) : "1";
    AugmentDropdown->SetOptions(std::move(augments));
    if (inventory) {
        ShowTierProgress();
        ShowChances(kPlainChances);
    }

    // Disabled at once, so nothing can be forged from the old choices during the frame before the
    // drop-downs are cleared.
    ForgeButton->SetInteractable(false);
    UnsetAugmentButton->Object().SetActive(false);
    ResultPanelHolder->SetActive(false);
    StartRoutine(ClearChoicesNextFrame());
}

// Unsetting the category also empties the item list and the item choice, by way of
// OnCategoryChange. OnUnsetAugment then puts the chances back to the plain row.
StepRoutine EquipmentForgeUIManager::ClearChoicesNextFrame() {
    co_await NextFrame();
    SetCategoryDropdownUnsetValue();
    OnUnsetAugment();
}

void EquipmentForgeUIManager::ShowTierProgress() const {
    const auto& progress = OrEmpty(Forging().ArenaForgingProgression);
    const auto goal = static_cast<float>(progress.TierProgressionGoal);
    // With 30 of 120 points this is 30 * 100 / 120 = 25, shown as "25%" and a fill of 0.25. A goal
    // of 0 gives 0 instead of a division by zero. Progress beyond the goal can show more than
    // 100%, but the bar stops at full.
    const int percent = goal > 0 ? ToInt32(static_cast<float>(progress.ProgressionInTier) * 100 / goal) : 0;
    TierCompletionText->SetText(fmt::format("Tier {} Completion:", progress.CurrentTier));
    TierCompletionPercentage->SetText(fmt::format("{}%", percent));
    TierCompletionFillImage->FillAmount = Clamp01(static_cast<float>(percent) / 100);
}

void EquipmentForgeUIManager::ShowChances(size_t row) const {
    const std::vector<int> chances = KeshServer::ValueAt(ArenaRules().ArenaForgingQualityChances, row);
    for (size_t rarity = 0; rarity < RarityPercentages.size(); ++rarity) {
        // A row shorter than the list of labels leaves the remaining rarities at "-".
        const int chance = rarity < chances.size() ? chances[rarity] : kImpossible;
        RarityPercentages[rarity]->SetText(chance == kImpossible ? "-" : fmt::format("{}%", chance));
    }
}

void EquipmentForgeUIManager::OnAugmentChange(int value) {
    AugmentPlaceholder->SetActive(false);
    UnsetAugmentButton->Object().SetActive(true);
    ShowChances(value == kMythicAugmentOption ? kMythicChances : kRareChances);
}

void EquipmentForgeUIManager::OnUnsetAugment() {
    SetAugmentDropdownUnsetValue();
    UnsetAugmentButton->Object().SetActive(false);
    ShowChances(kPlainChances);
}

void EquipmentForgeUIManager::SetAugmentDropdownUnsetValue() const {
    AugmentDropdown->Unset();
    AugmentPlaceholder->SetActive(true);
}

void EquipmentForgeUIManager::OnAugmentItemCreated(DropdownItemEvent& item) const {
    const KeshServer::ArenaInventory& inventory = OrEmpty(ArenaState().Inventory);
    // The option rows start at sibling index 1, so index 1 is option 0, the mythic augment, and
    // index 2 is option 1, the rare one. Other rows match neither test and stay disabled.
    const int option = item.Object().SiblingIndex() - 1;
    item.Object().Get<ui::Toggle>()->SetInteractable((option == kMythicAugmentOption && inventory.MythicAugments > 0) ||
                                                     (option == kRareAugmentOption && inventory.RareAugments > 0));
}

// The schematic's dynamic type decides which fields are filled: type and class for armour, the
// type alone for a weapon. With no schematic both casts fail and nothing is sent.
void EquipmentForgeUIManager::Forge() {
    KeshServer::ForgeItemRequest request;
    request.RareAugment = AugmentDropdown->Value() == kRareAugmentOption;
    request.MythicAugment = AugmentDropdown->Value() == kMythicAugmentOption;
    if (const auto armor = KeshServer::As<KeshServer::ArmorSchematic>(SelectedSchematic)) {
        request.ArmorType = armor->ArmorType;
        request.ArmorClass = armor->ArmorClass;
    } else if (const auto weapon = KeshServer::As<KeshServer::WeaponSchematic>(SelectedSchematic)) {
        request.WeaponType = weapon->WeaponType;
    } else {
        return;
    }
    NetworkManager::Instance()->Send(request, WeakBind(this, &EquipmentForgeUIManager::OnForged));
}

void EquipmentForgeUIManager::OnForged(const KeshServer::MessagePtr& reply) {
    if (reply->IsError()) return;
    // Must come before ShowForgeResult, since it hides the result panel that the latter opens. The
    // clearing in the next frame does not touch that panel.
    EnableInit();
    ShowForgeResult();
}

// New stock can change whether the chosen item is affordable or fits, so the choice is applied
// again to refresh the button. Without a choice there is nothing to refresh.
void EquipmentForgeUIManager::OnDataReceived(const KeshServer::MessagePtr& message) {
    const auto update = KeshServer::As<KeshServer::DataUpdate>(message);
    if (update && update->Inventory && SelectedItemValue != kNoChoice) OnItemChange(SelectedItemValue);
}

void EquipmentForgeUIManager::ShowInventoryFullHint() const {
    // Holds its own reference to the button and tests it on each call, so the pop-up gets null
    // once the button is gone or no longer running.
    const auto findButton = [button = ForgeButton] {
        return button && button->IsRunning() ? &button->Area() : nullptr;
    };
    SceneObject& bubble = PopUpPrefab.Instantiate(&ui::Canvas::RootAbove(Object())->Object());
    bubble.Get<TutorialPopUp>()->Init("Your inventory is full", findButton, kFullHintSeconds);
}

}  // namespace tavo
