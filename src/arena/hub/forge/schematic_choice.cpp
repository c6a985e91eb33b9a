/*
 * Handles the two linked drop-downs that lead to a schematic. A category filters the known
 * schematics by kind and current tier and fills the item list; an item then shows its materials,
 * picture and description and decides whether the forge button works. Both steps rely on the item
 * options and CurrentSchematicSelection having the same order. Each change of category ends by
 * clearing the item choice.
 */
#include "arena/hub/common/record_names.h"
#include "arena/hub/forge/equipment_forge_ui_manager.h"
#include "core/hub/static_manager.h"
#include "engine/ui/controls/toggle.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

using KeshServer::ArmorEquipmentType;
using KeshServer::ArmorSchematic;

// Compares the town's stock with each required amount. A schematic without materials counts as
// affordable.
bool HasMaterialsFor(const EquipmentForgeUIManager::Schematic& schematic) {
    const KeshServer::MapInventory& stock = OrEmpty(StaticManager::Instance()->Inventory);
    return std::ranges::all_of(schematic.Materials.Entries(), [&stock](const auto& material) {
        return stock.GetItemAmount(material.first) >= material.second;
    });
}

}  // namespace

void EquipmentForgeUIManager::OnCategoryItemCreated(DropdownItemEvent& item) {
    CategoryItems.emplace_back(item);
    // The new row is the last one, so with three rows present it is option 2. This holds only
    // because OnCategoryItemDestroyed removes the rows of a closed list; leftovers would shift the
    // next count.
    const size_t option = CategoryItems.size() - 1;
    if (option >= CategoryDropdown->Options().size()) return;
    // An armour type without a single known schematic, of whatever tier, is greyed out. A row
    // whose text is no armour type, such as the weapons, keeps its state.
    if (const auto type = ParseArmorType(CategoryDropdown->Options()[option].Text)) {
        const bool known = FindBy(Forging().ArmorSchematics, &ArmorSchematic::ArmorType, *type) != nullptr;
        item.Object().Get<ui::Toggle>()->SetInteractable(known);
    }
}

void EquipmentForgeUIManager::OnCategoryItemDestroyed(DropdownItemEvent& item) {
    // Rows whose object has already gone are dropped as well, which keeps the count right for the
    // next opening.
    std::erase_if(CategoryItems, [&item](const Ref<DropdownItemEvent>& row) { return !row || row == &item; });
}

void EquipmentForgeUIManager::OnCategoryChange(int value) {
    CategoryPlaceholder->SetActive(value == kNoChoice);
    ItemDropdown->SetInteractable(value != kNoChoice);

    const std::vector<ui::DropdownOption>& categories = CategoryDropdown->Options();
    KeshServer::List<Schematic> schematics;
    EquipmentCatalogue pictures = WeaponSO;
    // The last category stands for the weapons: with 8 categories that is value 7, as 7 + 1 = 8.
    // The other categories are recognised by their text, which must therefore match a name in the
    // armour table exactly.
    if (value + 1 == std::ssize(categories)) {
        schematics.assign(Forging().WeaponSchematics.begin(), Forging().WeaponSchematics.end());
    } else if (const auto type = ParseArmorType(KeshServer::ValueAt(categories, value).Text)) {
        std::ranges::copy_if(Forging().ArmorSchematics, std::back_inserter(schematics),
                             [type](const auto& schematic) { return schematic->ArmorType == type; });
        pictures = CatalogueOf(*type);
    }
    const int tier = OrEmpty(Forging().ArenaForgingProgression).CurrentTier;
    // Only the current tier is offered, so schematics of lower tiers disappear as well as those of
    // higher ones.
    std::erase_if(schematics, [tier](const auto& schematic) { return schematic->Tier != tier; });

    PopulateItemDropdown(std::move(schematics), pictures);
    // An index chosen in the old list would mean a different schematic in the new one, so the
    // choice is dropped.
    SetItemDropdownUnsetValue();
}

void EquipmentForgeUIManager::OnItemChange(int value) {
    // Comes first because ShowMaterials only switches cells on. After a schematic with four
    // materials, one with two would otherwise leave two old cells visible.
    HideMaterials();
    ItemPlaceholder->SetActive(value == kNoChoice);
    // Covers kNoChoice and an index beyond the present list; the stored selection stays as it was.
    if (value < 0 || value >= std::ssize(CurrentSchematicSelection)) return;

    SelectedItemValue = value;
    SelectedSchematic = CurrentSchematicSelection[value];
    ShowMaterials(*SelectedSchematic);
    SetItemDecription(SelectedSchematic);
    MainItemSelect->SetSprite(ItemDropdown->Options()[value].Picture);
    MainItemSelect->Object().SetActive(true);

    const KeshServer::ArenaInventory& inventory = OrEmpty(ArenaState().Inventory);
    const bool affordable = HasMaterialsFor(*SelectedSchematic);
    // Reaching the limit is enough: 50 items with a limit of 50 leave no room for the new one.
    const bool full = std::ssize(inventory.Gear) >= inventory.InventoryLimit;
    ForgeButton->SetInteractable(affordable && !full);
    // The hint appears only when space is the sole obstacle. With materials missing, the disabled
    // button is the only sign.
    if (affordable && full) ShowInventoryFullHint();
}

void EquipmentForgeUIManager::SetCategoryDropdownUnsetValue() {
    CategoryDropdown->Unset();
    // This also drops the schematics on offer, which may be those of a tier that has just been finished.
    OnCategoryChange(kNoChoice);
}

void EquipmentForgeUIManager::SetItemDropdownUnsetValue() {
    ItemDropdown->Unset();
    ItemPlaceholder->SetActive(true);
    HideMaterials();
    MainItemSelect->Object().SetActive(false);
    // Keeps OnDataReceived from applying the old choice again and enabling the button.
    SelectedItemValue = kNoChoice;
    ItemDescription->SetText("");
    ForgeButton->SetInteractable(false);
}

void EquipmentForgeUIManager::PopulateItemDropdown(KeshServer::List<Schematic> schematics,
                                                   const EquipmentCatalogue& pictures) {
    std::vector<ui::DropdownOption> options;
    for (const auto& schematic : schematics) {
        const EquipmentItemPrefab* entry = pictures ? pictures->GetItem(schematic->ImageOf) : nullptr;
        // A schematic without a picture still gets an option. Skipping it would shift the later
        // options against CurrentSchematicSelection.
        options.push_back({.Picture = entry ? entry->ItemImage : nullptr});
    }
    ItemDropdown->SetOptions(std::move(options));
    CurrentSchematicSelection = std::move(schematics);
}

// Shields share the weapons' catalogue. Types such as Amulet and Ring have none, and their options
// then come without pictures.
EquipmentCatalogue EquipmentForgeUIManager::CatalogueOf(ArmorEquipmentType type) const {
    switch (type) {
        case ArmorEquipmentType::Back: return BackSO;
        case ArmorEquipmentType::Chest: return ChestSO;
        case ArmorEquipmentType::Gloves: return GlovesSO;
        case ArmorEquipmentType::Helmet: return HelmetSO;
        case ArmorEquipmentType::Pants: return PantsSO;
        case ArmorEquipmentType::Shoes: return ShoesSO;
        case ArmorEquipmentType::Shoulders: return ShoulderSO;
        case ArmorEquipmentType::Shield: return WeaponSO;
        default: return nullptr;
    }
}

void EquipmentForgeUIManager::SetItemDecription(const std::shared_ptr<Schematic>& schematic) const {
    if (const auto armor = KeshServer::As<ArmorSchematic>(schematic)) {
        const bool classless = armor->ArmorClass == KeshServer::ArmorClass::None;
        // Gives "Chest, Heavy Armor" for heavy chest armour, but just "Shield" for a shield of
        // class None.
        const std::string grade = classless ? "" : fmt::format(", {} Armor", NameOf(armor->ArmorClass));
        ItemDescription->SetText(NameOf(armor->ArmorType) + grade);
    } else if (const auto weapon = KeshServer::As<KeshServer::WeaponSchematic>(schematic)) {
        ItemDescription->SetText(NameOf(weapon->WeaponType));
    }
}

void EquipmentForgeUIManager::ShowMaterials(const Schematic& schematic) const {
    const auto& materials = schematic.Materials.Entries();
    for (size_t index = 0; index < std::min(materials.size(), RequiredMaterials.size()); ++index) {
        // Copies of the pair, which the click handler captures, so it does not depend on the
        // schematic staying alive.
        const auto [id, amount] = materials[index];
        Lorvane::TreeDiagramItem& cell = *RequiredMaterials[index];
        cell.Object().SetActive(true);
        cell.StandAlone(id, amount, [id, amount] { UiManager::Instance()->OnQuestItemSelect(id, amount); }).TavoInit();
    }
}

void EquipmentForgeUIManager::HideMaterials() const {
    for (const auto& cell : RequiredMaterials) cell->Object().SetActive(false);
}

}  // namespace tavo
