#pragma once

#include "engine/ui/controls/list_adapter.h"
#include "protocol/records/building.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

/// A row or a cell of the builder.
struct BuildingsViewHolder : ui::ViewsHolder {
    Ref<ui::Image> BuildingImage;
    Ref<ui::Text> NameBottom;
    Ref<ui::Text> Price;
    Ref<ui::Button> InfoButton;
    Ref<ui::Button> BGImageButton;
    Ref<ui::Rectangle> LockPanel;
    Ref<ui::Text> LockPanelText;
};

/// The buildings that the player may place.
class BuildingsAdapter : public ui::ListAdapter<std::shared_ptr<KeshServer::Building>, BuildingsViewHolder> {
public:
    Ref<ui::Rectangle> InfoPanel;
    Ref<SceneObject> InfoPanelContent;
    Ref<ui::Image> InfoPanelImage;
    int InfoIndex = -1;                 ///< The item whose info button was pressed last.
    Ref<ui::Rectangle> ButtonToFollow;  ///< That button.
    Event<> PreviewStarted;

    void OnInfoClicked(ui::Rectangle& infoButton, const KeshServer::Building& building);

protected:
    BuildingsViewHolder& CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(BuildingsViewHolder& row) override;

private:
    const KeshServer::Building* BuildingOf(const Ref<BuildingsViewHolder>& row) const;
    void OnInfoButton(const Ref<BuildingsViewHolder>& row);
    void OnRowTapped(const Ref<BuildingsViewHolder>& row) const;
};

/// The scene gives the landscape layout a list of rows and the portrait layout a grid of cells.
using BuildingsListAdapter = BuildingsAdapter;
using BuildingsGridAdapter = BuildingsAdapter;

}  // namespace tavo
