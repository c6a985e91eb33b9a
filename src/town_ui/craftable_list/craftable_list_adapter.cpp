/*
 * Groups craftables by tier and lets each group fold. AllItems keeps the full set and ShownItems
 * the rows on display; a click on a header adds or removes its tier's rows in ShownItems, which
 * then goes to the base adapter. Whether a tier is open is stored only in the id of its header
 * record, so that id and ShownItems have to change together, as they do in OnTierClicked.
 */
#include "town_ui/craftable_list/craftable_list_adapter.h"

#include "base/collections.h"
#include "base/time_formats.h"
#include "core/hub/static_manager.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

using KeshServer::CraftableItem;

// Splits header ids into two ranges: -1 to -99 is collapsed, -100 and below is expanded. A header
// with the id -3 becomes -103 when it opens and -3 again when it closes.
constexpr int kExpandedShift = 100;
constexpr float kCollapsedArrowAngle = -90;
constexpr std::string_view kPlainTitle = "<color=#ffffffff>";
constexpr std::string_view kDimmedTitle = "<color=#ffffff50>";

bool IsHeader(const CraftableItem& row) {
    return row.CraftableId <= 0;
}

bool IsExpanded(const CraftableItem& header) {
    return header.CraftableId <= -kExpandedShift;
}

// Tiers 0 and 1 both get the id -1, and tier 150 gets -99. Headers may share an id, since
// FindHeader tells them apart by Tier, which keeps the true number.
std::shared_ptr<CraftableItem> CollapsedHeader(int tier) {
    auto header = std::make_shared<CraftableItem>();
    header->Tier = tier;
    // Whatever the tier, the id must read as that of a collapsed header.
    header->CraftableId = -std::clamp(tier, 1, kExpandedShift - 1);
    return header;
}

}  // namespace

void CraftableItemViewsHolder::CollectViews() {
    const SceneObject& row = Object();
    CraftableItemView = row.Find<ui::Rectangle>("CraftableItem");
    TierItemView = row.Find<ui::Rectangle>("TierItem");
    Title = row.Find<ui::Text>("CraftableItem/Name");
    CraftableImage = row.Find<ui::Image>("CraftableItem/Icon/Icon/ItemImage");
    TimeToBuilt = row.Find<ui::Text>("CraftableItem/TimeToBuilt");
    AmountOwned = row.Find<ui::Text>("CraftableItem/Count/InventoryCount");
    BackgroundImageButton = row.Find<ui::Button>("CraftableItem/BackgroundImage");
    ActiveImage = row.Find<ui::Image>("CraftableItem/Icon/Active");
    TierTitle = row.Find<ui::Text>("TierItem/Name");
    TierArrow = row.Find<ui::Rectangle>("TierItem/Arrow");
    TierBackground = row.Find<ui::Button>("TierItem/BackgroundImage");
    DefaultHeight = Area().AskedSize().y;
}

// Headers follow the order in which their tiers first occur in `items`, and a new tier goes to the
// end. A tier that is already open keeps the rows it was opened with until it is closed and opened
// again.
void CraftableListAdapter::SetItems(const Items& items, bool markUnavailable) {
    MarkUnavailable = markUnavailable;
    AllItems = items;
    for (const auto& first : KeshServer::Utilities::DistinctBy(items, &CraftableItem::Tier)) {
        if (FindHeader(first->Tier) == ShownItems.end()) ShownItems.push_back(CollapsedHeader(first->Tier));
    }
    ListAdapter::SetItems(ShownItems);
}

CraftableListAdapter::Items::iterator CraftableListAdapter::FindHeader(int tier) {
    return std::ranges::find_if(ShownItems, [tier](const auto& row) { return IsHeader(*row) && row->Tier == tier; });
}

void CraftableListAdapter::OnTierClicked(CraftableItem& dummyTierItem) {
    const int tier = dummyTierItem.Tier;
    const auto header = FindHeader(tier);
    if (header == ShownItems.end()) return;
    // Leaves the header out, so that erase_if below does not remove the record that dummyTierItem
    // refers to.
    const auto belongs = [tier](const auto& row) { return row->Tier == tier && !IsHeader(*row); };
    if (IsExpanded(dummyTierItem)) {
        dummyTierItem.CraftableId += kExpandedShift;
        std::erase_if(ShownItems, belongs);
    } else {
        dummyTierItem.CraftableId -= kExpandedShift;
        // Inserting right behind the header keeps the order of AllItems: a header at index 2 gets
        // its craftables at 3, 4 and so on.
        std::ranges::copy_if(AllItems, std::inserter(ShownItems, std::next(header)), belongs);
    }
    ListAdapter::SetItems(ShownItems);
}

void CraftableListAdapter::ScrollToSelectedItem(int itemId) {
    const auto item = KeshServer::FindBy(AllItems, &CraftableItem::CraftableId, itemId);
    if (!item) return;
    const auto findRow = [&] { return std::ranges::find(ShownItems, itemId, &CraftableItem::CraftableId); };
    if (findRow() == ShownItems.end()) {
        CraftableItem& header = **FindHeader(item->Tier);
        // A tier that was opened before the item came has to be opened anew.
        if (IsExpanded(header)) OnTierClicked(header);
        OnTierClicked(header);
    }
    // Looks the row up again, as opening the tier has moved the rows and ended the earlier
    // iterator.
    StartRoutine(CentreAtEndOfFrame(static_cast<int>(findRow() - ShownItems.begin())));
}

StepRoutine CraftableListAdapter::CentreAtEndOfFrame(int index) {
    co_await WaitEndOfFrame();
    ScrollTo(index, 0.5f, 0.5f);
}

// Clearing the visible rows is enough: a row filled later takes its mark from SelectedItemToCraft
// in ShowCraftable.
void CraftableListAdapter::UnselectAll() const {
    for (const CraftableItemViewsHolder* row : VisibleRows()) row->SetSelected(false);
}

void CraftableListAdapter::SetCorrectSizes() {
    const auto isMisfit = [](const CraftableItemViewsHolder* row) {
        return IsOpen(row->TierItemView) && row->Area().Height() != kHeaderHeight;
    };
    if (std::ranges::any_of(VisibleRows(), isMisfit)) Refresh();
}

void CraftableListAdapter::UpdateViewsHolder(CraftableItemViewsHolder& row) {
    const auto& item = Data[row.ItemIndex];
    const bool header = IsHeader(*item);
    SetShown(row.TierItemView, header);
    SetShown(row.CraftableItemView, !header);
    // Set on every fill, since the same row may have shown the other kind before, and the two
    // differ in height.
    row.Area().SetHeight(header ? kHeaderHeight : row.DefaultHeight);
    if (header) {
        ShowHeader(row, item);
    } else {
        ShowCraftable(row, *item);
    }
}

void CraftableListAdapter::ShowHeader(CraftableItemViewsHolder& row, const std::shared_ptr<CraftableItem>& header) {
    row.TierTitle->SetText(fmt::format("Tier {}", header->Tier));
    row.TierArrow->Object().SetEulerAngles({0, 0, IsExpanded(*header) ? 0 : kCollapsedArrowAngle});
    FreshClick(*row.TierBackground).Add(this, [header](CraftableListAdapter& list) {
        UiManager::PlaySound(UiManager::SFXSound::ButtonClick);
        list.OnTierClicked(*header);
        // The player sees at least the first craftable of a tier that they open.
        if (IsExpanded(*header)) {
            list.GlideIntoView(static_cast<int>(list.FindHeader(header->Tier) - list.ShownItems.begin()) + 1);
        }
    });
}

void CraftableListAdapter::ShowCraftable(CraftableItemViewsHolder& row, const CraftableItem& item) {
    const UiManager& manager = *UiManager::Instance();
    const auto& inventory = StaticManager::Instance()->Inventory;
    const int id = item.CraftableId;
    // Without an inventory nothing counts as craftable, so every title is dimmed while
    // MarkUnavailable is set.
    const bool dimmed = MarkUnavailable && !(inventory && inventory->CanCraftItem(item, 1));
    row.Title->SetText(fmt::format("{}{}</color>", dimmed ? kDimmedTitle : kPlainTitle, std::string_view(item.Name)));
    row.TimeToBuilt->SetText(KeshServer::EngineExtensions::ToTime(item.TimeToCraft));
    row.CraftableImage->SetSprite(manager.CraftablesSO.GetCraftableById(id));
    row.AmountOwned->SetText(inventory ? std::to_string(inventory->GetItemAmount(id)) : "?");
    row.SetSelected(manager.SelectedItemToCraft && manager.SelectedItemToCraft->CraftableId == id);
    FreshClick(*row.BackgroundImageButton).Add(this, [id, tapped = Ref(row)](const CraftableListAdapter& list) {
        list.UnselectAll();
        UiManager::Instance()->OnCraftableSelect(id, false, 0);
        // The mark goes on after the others are cleared, and through a Ref, which is tested
        // because the row may be gone by then.
        if (tapped) tapped->SetSelected(true);
    });
}

}  // namespace tavo
