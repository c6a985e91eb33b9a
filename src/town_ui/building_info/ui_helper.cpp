/*
 * Fills an info panel either for a catalogue entry or for a building that stands in the town;
 * whether the display has a spawned object decides which. Old rows and footer are cleared first,
 * then the rows from RequirementRows and BenefitRows are turned into widgets. A catalogue entry
 * shows requirements and benefits, while a placed building shows its benefits, its action buttons
 * and, during construction, a countdown. The templates come from one shared InfoPanelParts, so
 * Init has to run before a panel is filled.
 */
#include "town_ui/building_info/ui_helper.h"

#include "base/constants.h"
#include "base/number_formats.h"
#include "base/scene_helpers.h"
#include "base/time_formats.h"
#include "core/hub/static_manager.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "services/services.h"
#include "town/buildings/buildings_behaviour.h"
#include "town_ui/recipe_tree/required_items.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/countdown.h"

namespace tavo {
namespace {

/// The grove, the quarry and the mine: taken over rather than upgraded, and never moved.
constexpr int kFirstCapturable = 1000;
constexpr int kLastCapturable = 1002;
constexpr float kCountdownStepSeconds = 1;

// Returns a pointer into the hub's catalogue, which keeps ownership, or null if no higher level is
// open to the player. Where several entries qualify, the catalogue's order decides.
const KeshServer::Building* NextLevelOf(const KeshServer::Building& placed) {
    const StaticManager& hub = *StaticManager::Instance();
    for (const auto& entry : hub.AvailableBuildings) {
        const bool higher = entry->BuildingId == placed.BuildingId && entry->BuildingLevel > placed.BuildingLevel;
        if (higher && !IsLocked(*entry, hub)) return entry.get();
    }
    return nullptr;
}

// The closure copies the request, which therefore holds what was known when the panel was filled.
// Of the event name it copies only the view, so the text has to outlive the button, as a constant
// does.
template <class Request>
std::function<void()> ReportAndSend(std::string_view analyticsEvent, Request request) {
    return [=] {
        Analytics().LogEvent(analyticsEvent);
        NetworkManager::Instance()->Send(request);
    };
}

// A balance equal to the price is enough: 500 coins leave a price of 500 white and the button
// enabled, while 501 turns red and disables it.
void ShowUpgradePrice(ui::Button& button, int64_t price, bool capture) {
    const bool lacking = StaticManager::Instance()->PlayerWallet().Coins < price;
    button.SetInteractable(!lacking);
    button.Object().Find<ui::Text>("Text")->SetText(
        fmt::format("{}: {}<color={}>{}</color>", capture ? "Capture" : "Upgrade", InlineSprites::GoldSprite,
                    lacking ? "red" : "white", KeshServer::Utilities::ToMoneyFormat(price)));
}

}  // namespace

// Returned by reference, so that Init and PopulatePaintPanel write to the same object that the
// other methods read.
InfoPanelParts& UiHelper::Parts() {
    return EngineState<InfoPanelParts>();
}

void UiHelper::PopulateBuildingsInfoPanel(int64_t population, const BuildingDisplay& display, Tween& timerTween) {
    const bool placed = static_cast<bool>(display.IngameBuildingData.SpawendObject);
    DiscardChildren(display.Content);
    ClearFooter(display.InfoPanel);
    // The two kinds of panel keep their header at different paths.
    display.InfoPanel.Find<ui::Text>(placed ? "Header/Name" : "MainPanel/Header/Name")
        ->SetText(TitleOf(display.Building));

    if (!placed) {
        for (const InfoRow& row : RequirementRows(display.Building, *StaticManager::Instance(), population)) {
            AddRow(display, row);
            // The holder for the item cells is created straight after its heading row, before the
            // next row is added.
            if (row.Is != InfoRow::Kind::Items) continue;
            ShowRequiredItems(Parts().HorizontalItemHolderPrefab.Instantiate(&display.Content),
                              Parts().CraftableIconPrefab, display.Building.RequiredItems);
        }
    }
    for (const InfoRow& row : BenefitRows(display.Building)) AddRow(display, row);
    if (!placed) return;

    AddButtons(display);
    if (display.State == BuildingState::UnderConstruction && display.Building.CompletionTS > 0) {
        // The tween belongs to the caller and outlives the rows, so the former countdown is
        // stopped before its handle is overwritten.
        timerTween.Kill();
        // Copies the end time out of the record, so the countdown does not refer to `display`
        // after this call returns.
        const auto timeLeft = [end = *display.Building.CompletionTS] { return KeshServer::Utilities::ToTimeLeft(end); };
        timerTween = KeepWriting(AddRow(display, {"Time to build:  ", ""}), kCountdownStepSeconds, timeLeft);
    }
}

ui::Text& UiHelper::AddRow(const BuildingDisplay& display, const InfoRow& row) {
    const bool small = display.IngameBuildingData.SpawendObject || row.Is == InfoRow::Kind::Compact;
    // Has to be worked out before the new line is created, which would otherwise count itself
    // among the children.
    const bool first = std::ranges::none_of(display.Content.Children(), &SceneObject::IsActiveSelf);
    const SceneObject& line =
        (small ? Parts().InfoItemPrefab : Parts().InfoItemLargePrefab).Instantiate(&display.Content);
    // A rule separates labelled rows. The lines of a group have no label and stay joined to their
    // heading, and the top row needs no rule above it.
    line.Find("Rule")->SetActive(!first && !row.Label.empty());
    line.Find<ui::Text>("InfoLeft")->SetText(row.Label);
    auto& value = *line.Find<ui::Text>("InfoRight");
    value.SetText(row.Value);
    return value;
}

void UiHelper::AddButtons(const BuildingDisplay& display) {
    namespace Events = Constants::AnalyticsEvents;
    const KeshServer::Building& building = display.Building;
    const KeshServer::Building* next = NextLevelOf(building);
    // A next level without a price, or with a price of 0, still gets its button, but no price text
    // and no check of the balance.
    const bool priced = next && next->Price.value_or(0) != 0;
    // Both ends of the range count: a priced next level with id 1002 is a capture, and one with id
    // 1003 an upgrade.
    const bool capture = priced && next->BuildingId >= kFirstCapturable && next->BuildingId <= kLastCapturable;
    const KeshServer::PaintInfo& paint = KeshServer::OrEmpty(building.Paint);

    SceneObject& row = Parts().DestroyUpgradePrefab.Instantiate(&display.Content);
    // Sets up hidden buttons as well as shown ones, and returns the button so that the price can
    // be written on it.
    const auto offer = [&](std::string_view name, bool shown, std::function<void()> action) -> ui::Button& {
        auto& button = *KeshServer::Utilities::GetChildByName(row, name)->Get<ui::Button>();
        button.Object().SetActive(shown);
        button.OnClick.Add(std::move(action));
        return button;
    };
    ui::Button& upgrade = offer("Button Accept", next != nullptr,
                                ReportAndSend(Events::UpgradedBuilding,
                                              KeshServer::UpgradeBuildingRequest(display.IngameBuildingData.Position)));
    offer("Button Cancel", building.CanBeRemoved,
          ReportAndSend(Events::RemovedBuilding, KeshServer::DemolishRequest(building.BuildingId, building.Position)));
    offer("Button Relocate", building.CanBeRemoved && !capture,
          WeakBind(display.BuildingBehaviour, &BuildingsBehaviour::OnRelocate));
    // One paintable part is enough to offer the chooser, which hides the other.
    offer("Button Paint", paint.RoofPaintPrice != -1 || paint.WallsPaintPrice != -1,
          WeakBind(display.BuildingBehaviour, &UiHelper::PopulatePaintPanel));
    if (priced) ShowUpgradePrice(upgrade, *next->Price, capture);
    PinBelowRows(display.InfoPanel, row);
}

void UiHelper::ClearFooter(const SceneObject& panel) {
    if (SceneObject* footer = panel.Find(kFooter)) DiscardChildren(*footer);
}

// A part moved to the footer is no longer a child of the content, so clearing the rows does not
// remove it; whoever refills the panel has to call ClearFooter too.
void UiHelper::PinBelowRows(const SceneObject& panel, SceneObject& part) {
    if (SceneObject* footer = panel.Find(kFooter)) part.SetParent(footer, Keep::LocalPlacement);
}

}  // namespace tavo
