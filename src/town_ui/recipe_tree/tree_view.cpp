/*
 * Rebuilds the widgets of a tree from the series on the same object, and handles selection,
 * folding and ticks. Folding and ticking change the shared nodes and then rebuild, so that state
 * lives in the nodes and outlasts the widgets. OnCreate must have run first, as it takes the
 * measures that drawing needs.
 */
#include "town_ui/recipe_tree/tree_view.h"

#include "engine/input/input.h"
#include "engine/ui/pointer/hit_test.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo::Lorvane {

void TreeView::OnCreate() {
    SceneObject& sample = itemPrefab.Instantiate();
    Measure(*sample.Get<TreeItem>());
    Discard(sample);
    init = true;
}

void TreeView::OnFrame() {
    // Only a press or the wheel makes it matter where the pointer is.
    if (!Input::PointerWentDown() && Input::Wheel() == 0) return;
    if (ui::IsPointerOver(Object(), Input::PointerPosition())) {
        OnPointerEnter();
    } else {
        OnPointerExit();
    }
    if (!isPointerOver && Input::PointerWentDown()) DeselectItem();
}

void TreeView::Refresh() {
    const auto* tree = Object().Get<SeriesData>();
    if (!init || !tree) return;
    Clear();
    // Not DeselectItem, which would recolour a widget of the tree just cleared.
    currentItem = nullptr;
    seriesDict = tree->GetSeriesDictionary();
    Draw();
}

void TreeView::OnSelectItem(TreeItem& item) {
    DeselectItem();
    currentItem = item;
}

void TreeView::DeselectItem() {
    if (currentItem) currentItem->background->SetColor(itemNormalColor);
    currentItem = nullptr;
}

void TreeView::SetExpanded(TreeItem& item, bool expanded) {
    item.data->expend = expanded;
    // From here on `item` may be gone, since the redraw replaces the widgets.
    Refresh();
}

void TreeView::SetChecked(TreeItem& item, bool checked) {
    item.data->check = checked;
    ToggleChildren(item.data->id, checked);
    Refresh();
}

void TreeView::ToggleChildren(const std::string& key, bool flag) {
    for (const auto& node : seriesDict.Get(key)) {
        node->check = flag;
        // The recursion ends at nodes without children, so no id may lead back to itself.
        ToggleChildren(node->id, flag);
    }
}

std::vector<std::string> TreeView::GetSelectedItems() const {
    std::vector<std::string> selected;
    for (const auto& [id, nodes] : seriesDict.Entries()) {
        for (const auto& node : nodes) {
            if (node->check) selected.push_back(node->linkedItemID);
        }
    }
    return selected;
}

}  // namespace tavo::Lorvane
