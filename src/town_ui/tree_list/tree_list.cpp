/*
 * Draws a tree as a flat list of rows. Draw starts at the main series; UpdateNode adds a row for
 * each node and goes straight on into the series of an expanded one, so rows stand in depth-first
 * order. A row gets its layer and data before Show, which reads both.
 */
#include "town_ui/tree_list/tree_list.h"

#include "base/collections.h"
#include "engine/core/log.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo::Lorvane {

void TreeListItem::Show(const Options& options, bool hasChildren) const {
    // With a childrenOffset of 20, a row at layer 2 is indented by 40 and one at layer 0 not at
    // all.
    offset->SetSize({options.childrenOffset * static_cast<float>(layer), 0});
    nameText->SetText(data->name);
    statusText->Object().SetActive(options.showStatus);
    statusText->SetText(data->status);
    // An empty palette leaves the colour as it is and keeps a count of 0 from reaching Mod.
    if (const auto count = static_cast<int32_t>(options.statusColor.size()); count > 0) {
        statusText->SetColor(options.statusColor[KeshServer::StandardShaderUtils::Mod(data->statusColorIndex, count)]);
    }
    toggleSlot->SetActive(options.showCheckbox);
    check->Object().SetActive(data->check);
    uncheck->Object().SetActive(!data->check);
    expend->Object().SetActive(hasChildren && !data->expend);
    collapse->Object().SetActive(hasChildren && data->expend);
}

void TreeList::Clear() {
    for (const auto& row : itemList) Discard(row->Object());
    itemList.clear();
    TreeView::Clear();
}

void TreeList::Draw() {
    if (seriesDict.contains(kMainSeries)) {
        UpdateNode(kMainSeries, 0);
    } else {
        Log::Error("Treelist entry not found.");
    }
}

void TreeList::UpdateNode(const std::string& nodeName, int layer) {
    for (const auto& node : seriesDict.Get(nodeName)) {
        auto& row = *itemPrefab.Instantiate(&container->Object()).Get<TreeListItem>();
        row.layer = layer;
        row.data = node;
        row.linkedTreeList = this;
        // A node counts as a parent when a series is filed under its id.
        row.Show(GetOptions(), seriesDict.contains(node->id));
        itemList.emplace_back(row);
        if (node->expend) UpdateNode(node->id, layer + 1);
    }
}

void TreeList::OnSelectItem(TreeItem& item) {
    TreeView::OnSelectItem(item);
    item.background->SetColor(GetOptions().itemHighlightColor);
}

}  // namespace tavo::Lorvane
