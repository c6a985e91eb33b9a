/*
 * Declares the forge panel, whose state is a chain of choices: a category fills
 * CurrentSchematicSelection, an item picks SelectedSchematic from it, and an augment selects the
 * row of chances. Changing an earlier link resets the later item choice, while the augment stands
 * apart. The member functions are spread over three source files that share this state: one for
 * the panel's life and the request, one for choosing a schematic, and one for the result.
 */
#pragma once

#include <memory>
#include <vector>

#include "arena/battle/dresser/equipment_prefab_holder.h"
#include "arena/battle/flow/arena_rules.h"
#include "arena/hub/gear/arena_item_icon.h"
#include "arena/hub/gear/item_comparison.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "town_ui/recipe_tree/tree_diagram_item.h"
#include "town_ui/widgets/dropdown_item_event.h"

namespace tavo {

/// The lobby's forge, which turns town materials into a piece of gear.
class EquipmentForgeUIManager : public Component {
public:
    using Schematic = KeshServer::ArenaForgingEquipmentSchematic;
    // This and the next constant are positions in AugmentDropdown's options, so they must match
    // the order set up there.
    static constexpr int kMythicAugmentOption = 0;
    static constexpr int kRareAugmentOption = 1;
    // Lies below every valid option index, so range checks reject it along with other bad values.
    static constexpr int kNoChoice = -1;
    static constexpr int kMarkRise = 20;

    Ref<ui::Text> TierCompletionText;
    Ref<ui::Text> TierCompletionPercentage;
    Ref<ui::Image> TierCompletionFillImage;
    Ref<ui::Dropdown> CategoryDropdown;                 ///< Names of armour types, and the weapons last.
    // Rows are added in the order they are created, so a new row's position is also its option
    // index.
    std::vector<Ref<DropdownItemEvent>> CategoryItems;  ///< The rows of its open list.
    Ref<SceneObject> CategoryPlaceholder;
    Ref<ui::Dropdown> ItemDropdown;
    Ref<SceneObject> ItemPlaceholder;
    Ref<ui::Image> MainItemSelect;
    // The position is the rarity's column in a row of chances.
    std::vector<Ref<ui::Text>> RarityPercentages;  ///< From common upwards.
    Ref<ui::Text> ItemDescription;
    Ref<ui::Dropdown> AugmentDropdown;
    Ref<SceneObject> AugmentPlaceholder;
    Ref<ui::Button> UnsetAugmentButton;
    // A fixed set of cells; materials beyond their number are not shown.
    std::vector<Ref<Lorvane::TreeDiagramItem>> RequiredMaterials;
    Ref<ui::Button> ForgeButton;
    Ref<SceneObject> ResultPanelHolder;
    Ref<ArenaItemIcon> ResultItemIcon;
    Ref<ui::Text> ItemName;
    Ref<SceneObject> ValueTextsHolder;
    ObjectTemplate PopUpPrefab;
    // Sources of the item drop-down's pictures. WeaponSO serves both the weapons and the shields.
    EquipmentCatalogue HelmetSO, ShoulderSO, ChestSO, PantsSO, GlovesSO, ShoesSO, BackSO, WeaponSO;
    // Index i belongs to option i, so the list and the options must be replaced together.
    KeshServer::List<Schematic> CurrentSchematicSelection;  ///< Behind the item drop-down's options.
    // Either an ArmorSchematic or a WeaponSchematic; users cast it to find out which.
    std::shared_ptr<Schematic> SelectedSchematic;
    // While this is kNoChoice, incoming inventory data does not touch the item choice.
    int SelectedItemValue = kNoChoice;
    ComparisonMarks Marks{kMarkRise};

    /// The result panel has opened on this item.
    Event<const KeshServer::ArenaEquipmentItem&> ResultShown;

    /// Shows the player's progress, and clears every choice in the next frame.
    void EnableInit();
    void OnAugmentChange(int value);
    void OnUnsetAugment();
    void OnAugmentItemCreated(DropdownItemEvent& item) const;
    /// The augment rows are not kept track of.
    void OnAugmentItemDestroyed(DropdownItemEvent& /*item*/) const {}
    void Forge();
    void OnDataReceived(const KeshServer::MessagePtr& message);

    // schematic_choice.cpp
    void OnCategoryChange(int value);
    // Also called by OnDataReceived with an unchanged value, so it must stay repeatable.
    void OnItemChange(int value);
    void OnCategoryItemCreated(DropdownItemEvent& item);
    void OnCategoryItemDestroyed(DropdownItemEvent& item);

    // forge_result.cpp
    void OnCloseResult() const;
    void OnEquipResult() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static const KeshServer::ArenaForgingData& Forging() { return OrEmpty(ArenaState().ArenaForgingData); }

    StepRoutine ClearChoicesNextFrame();
    void ShowTierProgress() const;
    void ShowChances(size_t row) const;
    void SetAugmentDropdownUnsetValue() const;
    void OnForged(const KeshServer::MessagePtr& reply);
    void ShowInventoryFullHint() const;

    void SetCategoryDropdownUnsetValue();
    void SetItemDropdownUnsetValue();
    // Takes the list by value because it ends up as CurrentSchematicSelection.
    void PopulateItemDropdown(KeshServer::List<Schematic> schematics, const EquipmentCatalogue& pictures);
    // Null for types without a catalogue.
    EquipmentCatalogue CatalogueOf(KeshServer::ArmorEquipmentType type) const;
    void SetItemDecription(const std::shared_ptr<Schematic>& schematic) const;
    void ShowMaterials(const Schematic& schematic) const;
    void HideMaterials() const;

    void ShowForgeResult() const;
    static GearItem NewestItem();
    // The worn item that the result is measured against; null when there is none to compare.
    static GearItem GetComparisonItem(const GearItem& item);
};

}  // namespace tavo
