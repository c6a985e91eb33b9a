/*
 * Shows the offered buildings in rows and acts on taps. A row's two buttons are connected when it
 * is created, while its contents are filled in again on update. The handlers therefore find the
 * building through the row's current ItemIndex at the moment of the tap. One button opens the info
 * panel, the other starts a building's preview if it is permitted.
 */
#include "town_ui/builder/buildings_adapter.h"

#include "core/grid/affordability.h"
#include "core/hub/static_manager.h"
#include "town/buildings/buildings_manager.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

SpritePtr PictureOf(const KeshServer::Building& building) {
    return BuildingsManager::Instance()->BuildingsDataHolderSO.GetSpriteById(building.BuildingId);
}

}  // namespace

BuildingsViewHolder& BuildingsAdapter::CreateViewsHolder(int itemIndex) {
    BuildingsViewHolder& row = ListAdapter::CreateViewsHolder(itemIndex);
    // Passes the row and not its building, as the row may show another item by the time it is
    // tapped.
    row.InfoButton->OnClick.Add(this, &BuildingsAdapter::OnInfoButton, Ref(row));
    row.BGImageButton->OnClick.Add(this, &BuildingsAdapter::OnRowTapped, Ref(row));
    return row;
}

void BuildingsAdapter::UpdateViewsHolder(BuildingsViewHolder& row) {
    const StaticManager& hub = *StaticManager::Instance();
    const KeshServer::Building& building = *Data[row.ItemIndex];
    const bool locked = IsLocked(building, hub);
    row.NameBottom->SetText(RedIf(!KeshServer::Utilities::CanBeBuilt(building), TitleOf(building)));
    row.BuildingImage->SetSprite(PictureOf(building));
    row.Price->SetText(PriceText(building, hub));
    // Price and lock panel exclude each other. The red title is decided separately, so an unlocked
    // row can have one too.
    SetShown(row.Price, !locked);
    SetShown(row.LockPanel, locked);
    row.LockPanelText->SetText("Req. Level: " +
                               (building.RequiredLevel ? std::to_string(*building.RequiredLevel) : ""));
}

const KeshServer::Building* BuildingsAdapter::BuildingOf(const Ref<BuildingsViewHolder>& row) const {
    // Gives null for a row that is gone or an index outside the current list, for instance after a
    // filter has shortened it.
    return row && row->ItemIndex >= 0 && row->ItemIndex < ItemCount() ? Data[row->ItemIndex].get() : nullptr;
}

void BuildingsAdapter::OnInfoButton(const Ref<BuildingsViewHolder>& row) {
    const KeshServer::Building* building = BuildingOf(row);
    if (!building) return;
    InfoIndex = row->ItemIndex;
    OnInfoClicked(row->InfoButton->Area(), *building);
}

void BuildingsAdapter::OnInfoClicked(ui::Rectangle& infoButton, const KeshServer::Building& building) {
    SetShown(InfoPanel, true);
    ButtonToFollow = infoButton;
    SetSprite(InfoPanelImage, PictureOf(building));
    UiManager::Instance()->PopulateBuildingsInfoPanel({InfoPanel->Object(), *InfoPanelContent, building});
}

void BuildingsAdapter::OnRowTapped(const Ref<BuildingsViewHolder>& row) const {
    const KeshServer::Building* building = BuildingOf(row);
    // A locked or unbuildable row still receives the tap, so both conditions are tested here and
    // the tap is dropped without a message.
    if (!building || IsLocked(*building, *StaticManager::Instance())) return;
    if (!KeshServer::Utilities::CanBeBuilt(*building)) return;
    BuildingsManager::Instance()->OnBuildingClicked(building->BuildingId, building->BuildingLevel);
    // Raised after the manager has been called, and not for refused taps.
    PreviewStarted();
}

}  // namespace tavo
