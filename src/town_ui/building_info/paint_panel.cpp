/*
 * Lets the player recolour the roof and walls of a placed building from within the bubble.
 * PopulatePaintPanel lays out the swatches; a tap on one goes through ChooseColor, which previews
 * the colour on the building and has SetPaintCost work out the price. Accepting sends the order,
 * and the building's record changes only once the reply arrives without an error. The chosen
 * colours live on the building itself and the stored ones in its record, and the price comes from
 * comparing the two.
 */
#include "base/number_formats.h"
#include "base/text_edits.h"
#include "engine/core/numbers.h"
#include "engine/input/selectable.h"
#include "engine/ui/controls/scroll_view.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"
#include "town_ui/building_info/ui_helper.h"

namespace tavo {
namespace {

using KeshServer::PaintInfo;

// A part with this price has its label and swatches hidden, and adds nothing to the cost.
constexpr int64_t kNotPaintable = -1;
// Stands for a part whose colour the player has not chosen; its stored colour is then kept.
constexpr int kUntouched = BuildingsBehaviour::kNoColor;

/// The roof or the walls: its widgets, its side of the record and its preview.
struct PaintedPart {
    std::string_view Label;
    std::string_view Holder;
    // Pointers to members let one loop serve both parts. Stored and Chosen are both indices into
    // the colour presets, which is what makes them comparable.
    int PaintInfo::* Stored;
    int64_t PaintInfo::* Price;
    int BuildingsBehaviour::* Chosen;
    void (BuildingsBehaviour::*Preview)(int);
};

// Click handlers keep pointers to these entries, so the table needs static storage, which it has
// at namespace scope.
constexpr std::array<PaintedPart, 2> kPaintedParts{{
    {"RoofColor", "RoofColorHolder", &PaintInfo::RoofSelectedColor, &PaintInfo::RoofPaintPrice,
     &BuildingsBehaviour::TempRoofColor, &BuildingsBehaviour::SetRoofColorInstantly},
    {"WallsColor", "WallsColorHolder", &PaintInfo::WallsSelectedColor, &PaintInfo::WallsPaintPrice,
     &BuildingsBehaviour::TempWallsColor, &BuildingsBehaviour::SetWallsColorInstantly},
}};

// Gives read access only; KeepPaint goes to the record's own pointer because it has to write.
const PaintInfo& PaintOf(const BuildingsBehaviour& building) {
    return KeshServer::OrEmpty(building.BuildingData.OriginalBuildingData->Paint);
}

// Charges only for parts whose choice differs from the stored colour. With prices of 30 for the
// roof and 20 for the walls, changing both costs 50, and choosing the walls' present colour again
// brings it back to 30.
int64_t CostOfPreview(const BuildingsBehaviour& building) {
    const PaintInfo& paint = PaintOf(building);
    int64_t cost = 0;
    for (const PaintedPart& part : kPaintedParts) {
        const bool changed = building.*part.Chosen != kUntouched && building.*part.Chosen != paint.*part.Stored;
        if (changed && paint.*part.Price != kNotPaintable) cost = SaturatingAdd(cost, paint.*part.Price);
    }
    return cost;
}

// `roof` and `walls` are the values that were sent, not the building's present preview, so a
// swatch tapped while the request is under way does not end up in the record. ChangeColor comes
// after both writes.
void KeepPaint(BuildingsBehaviour& building, int roof, int walls, const KeshServer::MessagePtr& reply) {
    PaintInfo* paint = building.BuildingData.OriginalBuildingData->Paint.get();
    if (reply->IsError() || !paint) return;
    if (roof != kUntouched) paint->RoofSelectedColor = roof;
    if (walls != kUntouched) paint->WallsSelectedColor = walls;
    building.ChangeColor();
}

void OrderPaint(BuildingsBehaviour& building) {
    const KeshServer::Building& record = *building.BuildingData.OriginalBuildingData;
    const int roof = building.TempRoofColor;
    const int walls = building.TempWallsColor;
    NetworkManager::Instance()->Send(KeshServer::PaintBuildingRequest(record.BuildingId, record.Position, roof, walls),
                                     WeakBind(building, &KeepPaint, roof, walls));
    Selectable::DeselectAll();
}

void ChooseColor(SceneObject& swatch, const Ref<ui::Text>& cost, const Ref<ui::Button>& accept,
                 const Ref<BuildingsBehaviour>& building, const PaintedPart* part, int index) {
    // The handler works through references that can be empty, and everything below dereferences
    // them.
    if (!building || !cost || !accept) return;
    // Only the swatches of the same holder are visited, so choosing a wall colour leaves the mark
    // on the roof's swatch alone.
    for (const SceneObject* other : swatch.Parent()->Children())
        other->Find("Corners/Chosen")->SetActive(other == &swatch);
    ((*building).*part->Preview)(index);
    // Has to follow the preview, because the cost is read from the building's chosen colours.
    UiHelper::SetPaintCost(*cost, *accept, *building);
}

}  // namespace

void UiHelper::PopulatePaintPanel(BuildingsBehaviour& buildingsBehaviour) {
    InfoPanelParts& parts = Parts();
    SceneObject& content = *parts.MapInfoUI->Find(kBubbleContent);
    const SceneObject& panel = *parts.MapInfoUI->Find(kBubblePanel);
    DiscardChildren(content);
    // The action buttons were moved out of the content into the footer, so emptying the content
    // alone would leave them beside the chooser.
    ClearFooter(panel);
    buildingsBehaviour.ShowHideTiles(false);
    SceneObject& chooser = parts.ColorChooserPrefab.Instantiate(&content);
    parts.ColorChooser = chooser;
    auto& cost = *chooser.Find<ui::Text>("Cost");
    auto& accept = *chooser.Find<ui::Button>("Button Accept");
    // Nothing is chosen yet. SetPaintCost enables the button and gives it its action once a swatch
    // is tapped.
    accept.SetInteractable(false);

    const PaintInfo& paint = PaintOf(buildingsBehaviour);
    const auto& presets = BuildingsManager::Instance()->RoofPropDataSO.PropData;
    for (const PaintedPart& part : kPaintedParts) {
        const bool paintable = paint.*part.Price != kNotPaintable;
        SceneObject& holder = *chooser.Find(part.Holder);
        holder.SetActive(paintable);
        chooser.Find(part.Label)->SetActive(paintable);
        for (int index = 0; paintable && index < std::ssize(presets); ++index) {
            SceneObject& swatch = parts.ColorButtonPrefab.Instantiate(&holder.Get<ui::ScrollView>()->Content->Object());
            // "Active" marks the colour that the record holds, while ChooseColor moves "Chosen" to
            // the swatch tapped last.
            swatch.Find("Corners/Active")->SetActive(index == paint.*part.Stored);
            swatch.Find<ui::Image>("ColorHolder/Color")->SetColor(presets[index].BaseColor);
            swatch.Get<ui::Button>()->OnClick.Add(swatch, &ChooseColor, Ref(cost), Ref(accept), Ref(buildingsBehaviour),
                                                  &part, index);
        }
    }
    // Comes last because the footer takes these two out of the chooser, where the lookups by name
    // above expect them.
    PinBelowRows(panel, cost.Object());
    PinBelowRows(panel, accept.Object());
}

void UiHelper::SetPaintCost(ui::Text& costText, ui::Button& acceptButton, BuildingsBehaviour& buildingsBehaviour) {
    const int64_t cost = CostOfPreview(buildingsBehaviour);
    // A copy, so that the template keeps its placeholder for the next swatch.
    std::string text = Parts().PaintCostTemplate;
    ReplaceAll(text, "COST", KeshServer::Utilities::ToMoneyFormat(cost));
    costText.SetText(text);
    // Going back to the stored colours makes the cost 0 and disables the button again.
    acceptButton.SetInteractable(cost != 0);
    FreshClick(acceptButton).Add(buildingsBehaviour, &OrderPaint);
}

}  // namespace tavo
